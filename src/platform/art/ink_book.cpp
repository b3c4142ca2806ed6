/*
 * Looks up measured boxes for drawings by a hash of their content, and writes the lines that such
 * a book is made of. The constructor reads each line into one of two tables, for whole drawings or
 * for numbered parts. find() and fill() hash a drawing in the same way as lineFor() and
 * linesFor(), so a change to the hashing makes every existing book miss. Ids are renumbered before
 * hashing, so the same picture gets the same key whatever ids it was given. A miss yields no box
 * rather than an error.
 */
#include "platform/art/ink_book.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace plumwick {
namespace {

void collect(const Symbol& symbol, std::vector<std::shared_ptr<const Drawing>>& drawings,
             std::set<const Symbol*>& seen) {
    // A symbol already seen is skipped, which saves work when many layers share it. Drawings are
    // not compared, so one that hangs in two layers is listed twice.
    if (!seen.insert(&symbol).second) return;
    for (const Layer& layer : symbol.layers) {
        if (layer.drawing) drawings.push_back(layer.drawing);
        if (layer.symbol) collect(*layer.symbol, drawings, seen);
    }
}

// FNV-1a: the same key on every machine and with every compiler, unlike std::hash.
class Key {
public:
    void add(std::string_view text) {
        for (const char c : text) mix(static_cast<unsigned char>(c));
        mix(0xFF);  // no byte of UTF-8 text, so that "ab"+"c" and "a"+"bc" differ
    }
    std::uint64_t value() const { return value_; }

private:
    void mix(unsigned char byte) {
        value_ ^= byte;
        value_ *= 0x100000001B3ULL;
    }
    std::uint64_t value_ = 0xCBF29CE484222325ULL;
};

/// The id that a reference ("#d12") or an element's own id ('id="d12"') names, if one begins at `at`.
std::optional<std::string_view> idAt(std::string_view text, std::size_t at) {
    // This also catches npos, which keyOf() passes on when a definition holds no id.
    if (at >= text.size()) return std::nullopt;
    const bool reference = text[at] == '#';
    const bool own = text.compare(at, 4, "id=\"") == 0;
    if (!reference && !own) return std::nullopt;
    const std::size_t start = at + (reference ? 1 : 4);
    std::size_t end = start + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    const bool named = start < text.size() && text[start] == 'd' && end > start + 1;
    // A letter straight after the digits means that this is some other word. The colour "#d1e2f3"
    // stops at the "e" and is left as it is.
    if (!named || (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))))
        return std::nullopt;
    return text.substr(start, end - start);
}

/// Numbers the ids of one drawing in the order that they are met.
class Renumbering {
public:
    /// The text with every id in it renumbered.
    std::string of(std::string_view text) {
        std::string out;
        for (std::size_t at = 0; at < text.size();) {
            const auto id = idAt(text, at);
            if (!id) {
                out += text[at++];
                continue;
            }
            // An id met again keeps its first number, so "#d12 #d7 #d12" becomes "#c0 #c1 #c0".
            const auto [known, added] = numbers_.try_emplace(*id, met_.size());
            if (added) met_.push_back(*id);
            const std::size_t start = static_cast<std::size_t>(id->data() - text.data());
            // What stands between `at` and the id, either "#" or the opening of the id attribute,
            // is copied unchanged.
            out.append(text.substr(at, start - at)).append("c").append(std::to_string(known->second));
            at = start + id->size();
        }
        return out;
    }

    /// The ids in the order that they were met.
    const std::vector<std::string_view>& met() const { return met_; }

private:
    std::unordered_map<std::string_view, std::size_t> numbers_;
    // These views point into the texts passed to of(), which must therefore outlive the object.
    std::vector<std::string_view> met_;
};

// Without a format to_chars writes the shortest text that reads back as the same double, whatever
// the locale. That takes at most 24 characters, so 32 are enough.
std::string written(double number) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    return {buffer.data(), end};
}

std::string boxOf(const Rect& box) {
    return written(box.x) + ' ' + written(box.y) + ' ' + written(box.width) + ' ' + written(box.height);
}

std::string hexOf(std::uint64_t key) {
    // Sixteen hex digits hold any 64-bit key; the seventeenth place stays zero and ends the
    // string.
    std::array<char, 17> text{};
    std::to_chars(text.data(), text.data() + text.size(), key, 16);
    return text.data();
}

// Lettering is measured with the fonts of the machine that shows it, which may be other versions.
constexpr double kLetterSlack = 6;

}  // namespace

InkBook::InkBook(std::string_view text) {
    for (std::size_t start = 0; start < text.size();) {
        // A last line without a newline runs to the end of the text; start then lies past the end
        // and the loop stops.
        const std::size_t newline = std::min(text.find('\n', start), text.size());
        read(text.substr(start, newline - start));
        start = newline + 1;
    }
}

// Each step starts where the one before stopped, and `read` carries the first failure on to a
// single check after the loop. "1a.3 0 0 20 10" sets key 0x1a, part 3 and a box of 20 by 10.
// Without the ".3" the same box would go to the whole drawing.
void InkBook::read(std::string_view line) {
    const char* const end = line.data() + line.size();
    std::uint64_t key = 0;
    std::optional<std::size_t> part;  // for a part's line
    std::array<double, 4> box{};
    auto read = std::from_chars(line.data(), end, key, 16);
    if (read.ec == std::errc() && read.ptr != end && *read.ptr == '.')
        read = std::from_chars(read.ptr + 1, end, part.emplace());
    for (double& number : box) {
        if (read.ec != std::errc() || read.ptr == end || *read.ptr != ' ') break;
        read = std::from_chars(read.ptr + 1, end, number);
    }
    const bool finite = std::ranges::all_of(box, [](double number) { return std::isfinite(number); });
    if (read.ec != std::errc() || read.ptr != end || !finite || box[2] < 0 || box[3] < 0) return;
    const Rect ink{box[0], box[1], box[2], box[3]};
    if (!part) {
        ink_[key] = ink;
        return;
    }
    // The part number sizes a vector, so this limit keeps one garbled line from claiming a huge
    // block of memory.
    constexpr std::size_t kMostParts = 1 << 16;
    if (*part >= kMostParts) return;
    auto& inks = parts_[key];
    if (!inks) inks = std::make_shared<Inks>();
    // Parts skipped by this resize stay without a value, which means unmeasured and not empty.
    if (inks->size() <= *part) inks->resize(*part + 1);
    // Any part may hold lettering, shown through a <use>.
    (*inks)[*part] = ink.empty() ? ink : ink.grown(kLetterSlack);
}

std::optional<Rect> InkBook::find(const Drawing& drawing) const {
    // An empty table is tested first to save hashing the whole drawing for nothing.
    if (ink_.empty() || drawing.textAt) return std::nullopt;
    return find(drawing, keyOf(drawing));
}

void InkBook::fill(Drawing& drawing) const {
    if ((ink_.empty() && parts_.empty()) || drawing.textAt) return;
    // The key is worked out once and serves both the drawing's own box and the parts of its
    // markup.
    const std::uint64_t key = keyOf(drawing);
    drawing.ink = find(drawing, key);
    if (parts_.empty() || !worthCulling(drawing)) return;
    auto parts = std::make_shared<PartInks>();
    parts->markup = partsOf(key);
    bool any = parts->markup != nullptr;
    for (const auto& definition : drawing.definitions) {
        const bool group = definition->starts_with("<g");
        // Something is pushed for every definition, a null where nothing is known, because the
        // list is matched to drawing.definitions by index.
        parts->definitions.push_back(group ? partsOf(keyOf(*definition, drawing.definitions)) : nullptr);
        any = any || parts->definitions.back();
    }
    if (any) drawing.parts = std::move(parts);
}

std::optional<Rect> InkBook::find(const Drawing& drawing, std::uint64_t key) const {
    const auto known = ink_.find(key);
    if (known == ink_.end()) return std::nullopt;
    const bool lettered = drawing.mentions("<text");
    // The table keeps the box as it was read, and the slack is added at each lookup. An empty box
    // stays empty, as growing it would claim ink where there is none.
    return lettered && !known->second.empty() ? known->second.grown(kLetterSlack) : known->second;
}

std::shared_ptr<const PartInks::Inks> InkBook::partsOf(std::uint64_t key) const {
    const auto known = parts_.find(key);
    return known == parts_.end() ? nullptr : known->second;
}

// The art gives what a drawing refers to ids such as "d12", numbered in the order that the game happened
// to need them. So the key numbers them afresh, in the order that the drawing itself mentions them.
std::uint64_t InkBook::keyOf(const Drawing& drawing) { return keyOf(drawing.markup, drawing.definitions); }

// Hashes the markup and then each definition that it leads to, in the order of first mention. If
// the markup mentions d12 and then d7, they count as 0 and 1, and their texts are added in that
// order, with their own ids renumbered too. Definitions that nothing mentions leave the key
// unchanged.
std::uint64_t InkBook::keyOf(std::string_view markup, const Definitions& known) {
    std::unordered_map<std::string_view, std::string_view> definitions;
    for (const auto& text : known) {
        if (const auto id = idAt(*text, text->find("id=\""))) definitions.emplace(*id, *text);
    }
    Renumbering renumbering;
    Key key;
    key.add(renumbering.of(markup));
    // The list of ids grows inside the loop as definitions mention further ones, hence the index
    // instead of iterators. An id enters the list once, so definitions that refer to each other
    // still come to an end.
    for (std::size_t next = 0; next < renumbering.met().size(); ++next) {
        const auto found = definitions.find(renumbering.met()[next]);
        if (found != definitions.end()) key.add(renumbering.of(found->second));
    }
    return key.value();
}

bool InkBook::worthCulling(const Drawing& drawing) {
    // This is 16384 bytes, counted over the markup and all its definitions together.
    constexpr std::size_t kLeast = 16 << 10;
    std::size_t size = drawing.markup.size();
    for (const auto& definition : drawing.definitions) size += definition->size();
    return size >= kLeast;
}

std::string InkBook::lineFor(const Drawing& drawing, const Rect& ink) {
    return hexOf(keyOf(drawing)) + ' ' + boxOf(ink);
}

std::vector<std::string> InkBook::linesFor(const Drawing& drawing, const PartInks& parts) {
    std::vector<std::string> lines;
    const auto add = [&](std::uint64_t key, const std::shared_ptr<const Inks>& inks) {
        if (!inks) return;
        for (std::size_t part = 0; part < inks->size(); ++part) {
            // An unmeasured part gets no line, but the parts after it keep their numbers: if only
            // parts 0 and 2 are measured, the lines are ".0" and ".2".
            if ((*inks)[part])
                lines.push_back(hexOf(key) + '.' + std::to_string(part) + ' ' + boxOf(*(*inks)[part]));
        }
    };
    add(keyOf(drawing), parts.markup);
    // Both lengths are checked, as the two lists come from separate objects.
    for (std::size_t index = 0; index < drawing.definitions.size() && index < parts.definitions.size();
         ++index)
        add(keyOf(*drawing.definitions[index], drawing.definitions), parts.definitions[index]);
    return lines;
}

std::vector<std::shared_ptr<const Drawing>> drawingsIn(const Symbol& symbol) {
    std::vector<std::shared_ptr<const Drawing>> drawings;
    std::set<const Symbol*> seen;
    collect(symbol, drawings, seen);
    return drawings;
}

}  // namespace plumwick
