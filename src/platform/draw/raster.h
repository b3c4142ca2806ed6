#pragma once

#include <vector>

#include "platform/draw/placement.h"
#include "platform/draw/rasteriser.h"
#include "platform/draw/tile.h"

namespace plumwick {

/// A piece's pixels at one scale and turn. They are kept compressed, since a room has more close-ups than
/// memory has room for, and unpacking one is far quicker than drawing it.
class Raster {
public:
    /// Drawn in bands of this many rows, which `spread` may share out among threads; `trouble` hears what
    /// could not be drawn as asked.
    Raster(const Piece& piece, const Matrix& linear, const Rect& region, int bandRows,
           const Spread& spread = serially, const DrawingTrouble& trouble = {});

    const Matrix& linear() const { return linear_; }
    /// What the pixels cover, counted from the drawing's origin.
    const Rect& region() const { return region_; }
    std::size_t bytes() const { return sizeof(Raster) + tiles_.bytes(); }
    const std::vector<Tile>& tiles() const { return tiles_.all(); }

    /// Whether these are the very pixels for the placement.
    bool fits(const Placement& placement, const Rect& ink) const;
    /// Whether, stretched and turned, they would fill all that is seen of it.
    bool covers(const Placement& placement, const Rect& ink) const;
    /// By what factor they would be stretched or shrunk: 1 at best.
    double strain(const Placement& placement) const;

private:
    Matrix linear_;
    Rect region_;
    Tiles tiles_;
};

}  // namespace plumwick
