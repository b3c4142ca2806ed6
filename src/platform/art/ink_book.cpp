#include "platform/art/ink_book.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <ranges>
#include <vector>

namespace plumwick {
namespace {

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

std::string written(double number) {
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    return {buffer.data(), end};
}

}  // namespace

InkBook::InkBook(std::string_view text) {
    for (const auto line : std::views::split(text, '\n')) {
        const std::string_view words(line.begin(), line.end());
        const char* at = words.data();
        const char* const end = at + words.size();
        std::uint64_t key = 0;
        std::array<double, 4> box{};
        auto read = std::from_chars(at, end, key, 16);
        for (double& number : box) {
            if (read.ec != std::errc() || read.ptr == end || *read.ptr != ' ') break;
            read = std::from_chars(read.ptr + 1, end, number);
        }
        const bool finite = std::ranges::all_of(box, [](double number) { return std::isfinite(number); });
        if (read.ec != std::errc() || read.ptr != end || !finite || box[2] < 0 || box[3] < 0) continue;
        ink_[key] = {box[0], box[1], box[2], box[3]};
    }
}

std::optional<Rect> InkBook::find(const Drawing& drawing) const {
    // Lettering is measured with the fonts of the machine that shows it, which may be other versions.
    constexpr double kLetterSlack = 6;
    if (ink_.empty() || drawing.textAt) return std::nullopt;
    const auto known = ink_.find(keyOf(drawing));
    if (known == ink_.end()) return std::nullopt;
    const auto letters = [](std::string_view text) { return text.find("<text") != std::string_view::npos; };
    const bool lettered =
        letters(drawing.markup) ||
        std::ranges::any_of(drawing.definitions, [&](const auto& text) { return letters(*text); });
    return lettered && !known->second.empty() ? known->second.grown(kLetterSlack) : known->second;
}

// The art gives what a drawing refers to ids such as "d12", numbered in the order that the game happened
// to need them. So the key numbers them afresh, in the order that the drawing itself mentions them.
std::uint64_t InkBook::keyOf(const Drawing& drawing) {
    std::unordered_map<std::string_view, std::string_view> definitions;
    for (const auto& text : drawing.definitions) {
        const std::size_t at = text->find(" id=\"");
        if (at == std::string::npos) continue;
        const std::size_t start = at + 5;
        definitions.emplace(std::string_view(*text).substr(start, text->find('"', start) - start), *text);
    }
    std::unordered_map<std::string_view, std::size_t> numbers;
    std::vector<std::string_view> order;
    const auto renumbered = [&](std::string_view text) {
        std::string out;
        for (std::size_t at = 0; at < text.size();) {
            const bool reference = text[at] == '#';
            const bool own = text.compare(at, 4, "id=\"") == 0;
            const std::size_t start = at + (reference ? 1 : own ? 4 : 0);
            std::size_t end = start + 1;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            const bool id = (reference || own) && start < text.size() && text[start] == 'd' &&
                            end > start + 1 &&
                            (end == text.size() || !std::isalnum(static_cast<unsigned char>(text[end])));
            if (!id) {
                out += text[at++];
                continue;
            }
            const std::string_view name = text.substr(start, end - start);
            const auto [known, added] = numbers.try_emplace(name, order.size());
            if (added) order.push_back(name);
            out.append(text.substr(at, start - at)).append("c").append(std::to_string(known->second));
            at = end;
        }
        return out;
    };
    Key key;
    key.add(renumbered(drawing.markup));
    for (std::size_t next = 0; next < order.size(); ++next) {
        if (const auto found = definitions.find(order[next]); found != definitions.end())
            key.add(renumbered(found->second));
    }
    return key.value();
}

std::string InkBook::lineFor(const Drawing& drawing, const Rect& ink) {
    std::array<char, 17> key{};
    std::to_chars(key.data(), key.data() + key.size(), keyOf(drawing), 16);
    return std::string(key.data()) + ' ' + written(ink.x) + ' ' + written(ink.y) + ' ' + written(ink.width) +
           ' ' + written(ink.height);
}

}  // namespace plumwick
