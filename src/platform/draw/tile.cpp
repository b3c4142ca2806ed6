/*
 * Keeps a large bitmap as small LZ4-packed tiles, leaving out cells with no ink. The constructor
 * has each band of rows drawn, lets a Cutter trim and pack its cells, and moves the packed bytes
 * into a block that the finished tiles point into. TileUnpacker reverses this for one tile at a
 * time, in a buffer that it reuses.
 */
#include "platform/draw/tile.h"

#include "platform/draw/placement.h"

#include <lz4.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

namespace plumwick {
namespace {

// The largest stored tile: a full cell with a margin of one pixel on each side, at four bytes a
// pixel.
constexpr std::size_t kMostBytes = std::size_t{4} * (kTileWidth + 2) * (kTileHeight + 2);

using Pixel = std::uint32_t;

// LZ4 reports failure as zero when packing and as a negative number when unpacking. A stored tile
// has pixels, so zero is wrong both ways.
int checked(int result) {
    if (result <= 0) throw std::runtime_error("a tile could not be packed or unpacked");
    return result;
}

bool painted(Pixel pixel) { return pixel != 0; }
// Alpha is the top byte, so every value from 0xFF000000 up has full alpha, whatever its colour.
bool opaque(Pixel pixel) { return pixel >= 0xFF000000U; }

/// Cuts tiles out of the pixels of some rows of the bitmap, which hold the rows of the tiles' margins too.
class Cutter {
public:
    Cutter(const Bitmap& held, const Rect& rows, const Rect& whole)
        : pixels_(reinterpret_cast<const Pixel*>(held.pixels())),
          perRow_(static_cast<std::size_t>(held.stride()) / sizeof(Pixel)),
          rows_(rows),
          whole_(whole) {}

    /// The tile's bytes last as long as the cutter.
    std::optional<Tile> cut(const Rect& cell) {
        // The search reaches one pixel beyond the cell, so ink that only touches the cell from
        // next door still yields a tile.
        const Rect ink = boxAround<painted>(withMargin(cell));
        if (ink.empty()) return std::nullopt;
        // With ink in columns 10 to 19 of a wide cell at 0, the area is 9 to 20 and the stored
        // part 8 to 21. The area stays within the cell, but the stored margin may cross into its
        // neighbours.
        const Rect area = withMargin(ink).intersected(cell);
        const Rect stored = withMargin(area);
        return Tile{area, stored, solidPart(stored), pack(stored)};
    }

private:
    Rect withMargin(const Rect& rect) const { return rect.grown(1).intersected(whole_); }

    std::span<const Pixel> row(const Rect& rect, int y) const {
        // If the held rows begin at 511, row 511 of the bitmap is row 0 here. Columns need no such
        // shift, as the held rows span the full width.
        const auto top = static_cast<std::size_t>(rect.y + y - rows_.y);
        return {pixels_ + top * perRow_ + static_cast<std::size_t>(rect.x),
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
            // base() is one past the last counted pixel: with pixels 3 and 7 counted, the run is 3
            // to 8, five wide.
            const auto end = std::find_if(line.rbegin(), line.rend(), counts).base();
            box = box.united({within.x + static_cast<double>(first - line.begin()), within.y + y,
                              static_cast<double>(end - first), 1});
        }
        return box;
    }

    // All or nothing: a single pixel in the box that is not opaque makes the result empty, so the
    // solid part may be understated but never overstated.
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
        // The span outlives later growth of `finished_`, because moving the inner vectors leaves
        // their bytes where they are.
        return finished_.emplace_back(packed_.data(), packed_.data() + size);
    }

    const Pixel* pixels_;
    std::size_t perRow_;
    Rect rows_;   // of the bitmap, that `pixels_` holds
    Rect whole_;  // the bitmap
    std::vector<Pixel> plain_;
    std::vector<char> packed_;
    std::vector<std::vector<char>> finished_;
};

}  // namespace

// Each band is drawn with a row more above and below, for the margins of its tiles, and cut at once. Its
// packed bytes are gathered into a block of their own as soon as it is cut, so that no more than a band's
// bytes are ever held twice.
Tiles::Tiles(int width, int height, int bandRows, const DrawRows& draw, const Spread& spread) {
    const Rect whole{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // Rounds up, so 1000 rows in bands of 512 make two. `bandRows` must be positive.
    const int bands = height <= 0 ? 0 : (height + bandRows - 1) / bandRows;

    // Each band has its own slot here and in `blocks_`, sized beforehand, so parts running at once
    // need no lock and the tiles end up in order whichever band finishes first.
    std::vector<std::vector<Tile>> cut(static_cast<std::size_t>(bands));
    blocks_.resize(cut.size());
    spread(cut.size(), [&](std::size_t index) {
        const int top = static_cast<int>(index) * bandRows;
        const int bottom = std::min(height, top + bandRows);
        const Rect rows =
            Rect{0, double(top), double(width), double(bottom - top)}.grown(1).intersected(whole);
        std::vector<Tile>& tiles = cut[index];
        const Bitmap held = draw(rows);
        Cutter cutter(held, rows, whole);
        for (int y = top; y < bottom; y += kTileHeight) {
            for (int x = 0; x < width; x += kTileWidth) {
                // The last cell stops at the band's end, since the rows beyond belong to the next
                // band. Cells too wide for the bitmap are trimmed by the cutter.
                const double cellRows = std::min(kTileHeight, bottom - y);
                const auto tile =
                    cutter.cut({static_cast<double>(x), static_cast<double>(y), kTileWidth, cellRows});
                if (tile) tiles.push_back(*tile);
            }
        }
        std::size_t bytes = 0;
        for (const Tile& tile : tiles) bytes += tile.packed.size();
        std::vector<char>& block = blocks_[index];
        // Sized once before any tile points into it; growing it later would leave those spans
        // dangling.
        block.resize(bytes);
        char* next = block.data();
        for (Tile& tile : tiles) {
            // `first` takes the old position and `next` the end of the copy. The tile then lets go
            // of the cutter's bytes, which vanish with this band.
            char* const first = std::exchange(next, std::ranges::copy(tile.packed, next).out);
            tile.packed = {first, next};
        }
    });

    std::size_t count = 0;
    for (const auto& tiles : cut) count += tiles.size();
    tiles_.reserve(count);
    for (const auto& tiles : cut) tiles_.insert(tiles_.end(), tiles.begin(), tiles.end());
}

std::size_t Tiles::bytes() const {
    std::size_t bytes = tiles_.capacity() * sizeof(Tile) + blocks_.capacity() * sizeof(std::vector<char>);
    for (const auto& block : blocks_) bytes += block.size();
    return bytes;
}

TileUnpacker::TileUnpacker() : pixels_(kMostBytes) {}

// The rows lie without gaps, hence a stride of 4 * width. The next call overwrites the same
// buffer.
Bitmap TileUnpacker::unpack(const Tile& tile) {
    checked(LZ4_decompress_safe(tile.packed.data(), reinterpret_cast<char*>(pixels_.data()),
                                static_cast<int>(tile.packed.size()), static_cast<int>(pixels_.size())));
    const int width = static_cast<int>(tile.stored.width);
    return {pixels_.data(), width, static_cast<int>(tile.stored.height), 4 * width, CAIRO_FORMAT_ARGB32};
}

}  // namespace plumwick
