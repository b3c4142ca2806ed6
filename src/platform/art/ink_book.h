#pragma once

#include <cstdint>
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

    static std::uint64_t keyOf(const Drawing& drawing);
    static std::string lineFor(const Drawing& drawing, const Rect& ink);

private:
    void read(std::string_view line);

    std::unordered_map<std::uint64_t, Rect> ink_;
};

/// Every drawing in a symbol and in the symbols that it holds, each symbol once: what a book must measure.
std::vector<std::shared_ptr<const Drawing>> drawingsIn(const Symbol& symbol);

}  // namespace plumwick
