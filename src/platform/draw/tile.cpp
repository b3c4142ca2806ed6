#include "platform/draw/tile.h"

#include "platform/draw/placement.h"

#include <lz4.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace plumwick {
namespace {

constexpr std::size_t kMostBytes = std::size_t{4} * (kTileWidth + 2) * (kTileHeight + 2);

using Pixel = std::uint32_t;

int checked(int result) {
    if (result <= 0) throw std::runtime_error("a tile could not be packed or unpacked");
    return result;
}

bool painted(Pixel pixel) { return pixel != 0; }
bool opaque(Pixel pixel) { return pixel >= 0xFF000000U; }

class Cutter {
public:
    Cutter(const Pixel* pixels, const Rect& whole) : pixels_(pixels), whole_(whole) {}

    /// The tile's bytes last as long as the cutter.
    std::optional<Tile> cut(const Rect& cell) {
        const Rect ink = boxAround<painted>(withMargin(cell));
        if (ink.empty()) return std::nullopt;
        const Rect area = withMargin(ink).intersected(cell);
        const Rect stored = withMargin(area);
        return Tile{area, stored, solidPart(stored), pack(stored)};
    }

private:
    Rect withMargin(const Rect& rect) const { return rect.grown(1).intersected(whole_); }

    std::span<const Pixel> row(const Rect& rect, int y) const {
        return {pixels_ + static_cast<std::size_t>((rect.y + y) * whole_.width + rect.x),
                static_cast<std::size_t>(rect.width)};
    }

    template <bool (*Counts)(Pixel)>
    Rect boxAround(const Rect& within) const {
        Rect box;
        for (int y = 0; y < within.height; ++y) {
            const auto line = row(within, y);
            const auto counts = [](Pixel pixel) { return Counts(pixel); };
            const auto first = std::ranges::find_if(line, counts);
            if (first == line.end()) continue;
            const auto end = std::find_if(line.rbegin(), line.rend(), counts).base();
            box = box.united({within.x + static_cast<double>(first - line.begin()), within.y + y,
                              static_cast<double>(end - first), 1});
        }
        return box;
    }

    Rect solidPart(const Rect& within) const {
        const Rect box = boxAround<opaque>(within);
        for (int y = 0; y < box.height; ++y) {
            if (!std::ranges::all_of(row(box, y), [](Pixel pixel) { return opaque(pixel); })) return {};
        }
        return box;
    }

    std::span<const char> pack(const Rect& rect) {
        plain_.clear();
        for (int y = 0; y < rect.height; ++y) {
            const auto line = row(rect, y);
            plain_.insert(plain_.end(), line.begin(), line.end());
        }
        const int bytes = static_cast<int>(plain_.size() * sizeof(Pixel));
        packed_.resize(static_cast<std::size_t>(LZ4_compressBound(bytes)));
        const int size =
            checked(LZ4_compress_default(reinterpret_cast<const char*>(plain_.data()), packed_.data(), bytes,
                                         static_cast<int>(packed_.size())));
        return finished_.emplace_back(packed_.data(), packed_.data() + size);
    }

    const Pixel* pixels_;
    Rect whole_;
    std::vector<Pixel> plain_;
    std::vector<char> packed_;
    std::vector<std::vector<char>> finished_;
};

}  // namespace

// A large bitmap is cut in a few parts at once, each some rows of tiles.
Tiles::Tiles(const Bitmap& bitmap, const Spread& spread) {
    const auto* const pixels = reinterpret_cast<const Pixel*>(bitmap.pixels());
    const Rect whole{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())};
    const int tileRows = (bitmap.height() + kTileHeight - 1) / kTileHeight;
    const int parts = areaOf(whole) < kPixelsWorthSharing ? 1 : std::min(kMostShares, tileRows);
    const int rowsOfAPart = (tileRows + parts - 1) / std::max(parts, 1);

    struct Part {
        std::optional<Cutter> cutter;  // holds the packed bytes until they are copied
        std::vector<Tile> tiles;
    };
    std::vector<Part> cut(static_cast<std::size_t>(parts));
    spread(cut.size(), [&](std::size_t index) {
        Part& part = cut[index];
        Cutter& cutter = part.cutter.emplace(pixels, whole);
        const int firstRow = static_cast<int>(index) * rowsOfAPart;
        for (int y = firstRow * kTileHeight; y < std::min(firstRow + rowsOfAPart, tileRows) * kTileHeight;
             y += kTileHeight) {
            for (int x = 0; x < bitmap.width(); x += kTileWidth) {
                const auto tile =
                    cutter.cut({static_cast<double>(x), static_cast<double>(y), kTileWidth, kTileHeight});
                if (tile) part.tiles.push_back(*tile);
            }
        }
    });

    std::size_t bytes = 0;
    for (const Part& part : cut) {
        for (const Tile& tile : part.tiles) bytes += tiles_.emplace_back(tile).packed.size();
    }
    packed_.resize(bytes);
    char* next = packed_.data();
    for (Tile& tile : tiles_) {
        char* const first = std::exchange(next, std::ranges::copy(tile.packed, next).out);
        tile.packed = {first, next};
    }
}

TileUnpacker::TileUnpacker() : pixels_(kMostBytes) {}

Bitmap TileUnpacker::unpack(const Tile& tile) {
    checked(LZ4_decompress_safe(tile.packed.data(), reinterpret_cast<char*>(pixels_.data()),
                                static_cast<int>(tile.packed.size()), static_cast<int>(pixels_.size())));
    const int width = static_cast<int>(tile.stored.width);
    return {pixels_.data(), width, static_cast<int>(tile.stored.height), 4 * width, CAIRO_FORMAT_ARGB32};
}

}  // namespace plumwick
