#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/draw/bitmap.h"
#include "platform/draw/spread.h"
#include "stage/geometry.h"

namespace plumwick {

/// Tiles are cut on a grid of this many pixels, from the bitmap's top left.
constexpr int kTileWidth = 256;
constexpr int kTileHeight = 64;

/// A compressed part of a bitmap, small enough to be unpacked and painted within the processor's cache.
/// Every frame unpacks the tiles it shows, so they are packed with a codec that is quick to unpack rather
/// than one that packs tightest.
/// Its rectangles are in that bitmap's pixels.
struct Tile {
    Rect area;    ///< what it paints
    Rect stored;  ///< a pixel more all round, so that stretched tiles join without a seam
    Rect solid;   ///< a part of `stored` that nothing shines through; may be empty
    std::span<const char> packed;
};

/// What a bitmap paints; whatever is transparent is left out.
class Tiles {
public:
    /// Gives the pixels of some rows, counted from the top of the bitmap.
    using DrawRows = std::function<Bitmap(const Rect& rows)>;

    /// The tiles of a bitmap of `width` x `height` pixels that is drawn `bandRows` rows at a time, so that
    /// no more than a band is ever held whole. `spread` may share the bands out among threads.
    Tiles(int width, int height, int bandRows, const DrawRows& draw, const Spread& spread = serially);
    Tiles(const Tiles&) = delete;
    Tiles& operator=(const Tiles&) = delete;

    const std::vector<Tile>& all() const { return tiles_; }
    std::size_t bytes() const;

private:
    std::vector<Tile> tiles_;
    std::vector<std::vector<char>> blocks_;  // a block for each band, so that freeing it frees whole pages
};

class TileUnpacker {
public:
    TileUnpacker();
    /// The tile's stored pixels, good until the next call.
    Bitmap unpack(const Tile& tile);

private:
    std::vector<unsigned char> pixels_;
};

}  // namespace plumwick
