#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "stage/symbol.h"

namespace plumwick {

/// Where each built-in drawing paints, measured beforehand by tools/inkbook: librsvg takes as long to
/// measure a room as to draw it, and a close-up is wanted the moment it is tapped. A drawing is known by
/// all that it holds, so a book that is out of date costs time, never a wrong picture. A text field is
/// left out, as its text changes.
class InkBook {
public:
    static constexpr const char* kFileName = "ink.txt";

    InkBook() = default;
    /// One line a drawing, "key x y width height"; a line that is not like that is passed over.
    explicit InkBook(std::string_view text);

    std::optional<Rect> find(const Drawing& drawing) const;
    /// Gives the drawing its ink and the inks of its parts, as far as the book knows them.
    void fill(Drawing& drawing) const;

    static std::uint64_t keyOf(const Drawing& drawing);
    static std::string lineFor(const Drawing& drawing, const Rect& ink);
    /// Whether the parts of a drawing are worth a place in the book: librsvg walks all of a drawing for every
    /// band of it, but a small one quickly.
    static bool worthCulling(const Drawing& drawing);
    /// A line for each part measured, "key.part x y width height". A definition's parts are known by the
    /// definition and all that it mentions, as many drawings show the same room; lettering gets room.
    static std::vector<std::string> linesFor(const Drawing& drawing, const PartInks& parts);

private:
    using Inks = PartInks::Inks;
    using Definitions = std::vector<std::shared_ptr<const std::string>>;

    /// A definition's parts are known by the definition and all that it mentions.
    static std::uint64_t keyOf(std::string_view markup, const Definitions& definitions);

    void read(std::string_view line);
    std::optional<Rect> find(const Drawing& drawing, std::uint64_t key) const;
    std::shared_ptr<const Inks> partsOf(std::uint64_t key) const;

    std::unordered_map<std::uint64_t, Rect> ink_;
    std::unordered_map<std::uint64_t, std::shared_ptr<Inks>> parts_;
};

/// Every drawing in a symbol and in the symbols that it holds, each symbol once: what a book must measure.
std::vector<std::shared_ptr<const Drawing>> drawingsIn(const Symbol& symbol);

}  // namespace plumwick
