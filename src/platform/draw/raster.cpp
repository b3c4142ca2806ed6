/*
 * Draws a piece's region once in bands, then judges whether those fixed pixels serve a later
 * placement, exactly or stretched.
 */
#include "platform/draw/raster.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/rasteriser.h"

namespace plumwick {
namespace {

bool holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

}  // namespace

Raster::Raster(const Piece& piece, const Matrix& linear, const Rect& region, int bandRows,
               const Spread& spread, const DrawingTrouble& trouble)
    : linear_(linear),
      region_(region),
      tiles_(
          static_cast<int>(region.width), static_cast<int>(region.height), bandRows,
          [&](const Rect& rows) {
              // Bands count rows from the region's top: with region.y at -40, one starting at row
              // 128 is drawn from 88.
              return rasteriseAnyway(*piece.first, piece.second, linear,
                                     {region.x, region.y + rows.y, region.width, rows.height}, trouble);
          },
          spread) {}

bool Raster::fits(const Placement& placement, const Rect& ink) const {
    return sameScaleAndTurn(linear_, placement.toPixels) && holds(region_, placement.wanted(ink));
}

bool Raster::covers(const Placement& placement, const Rect& ink) const {
    // Visible pixels go back to the drawing's units, then through this raster's own matrix.
    const Rect seen = placement.toPixels.inverse().value_or(Matrix{}).map(placement.visible).intersected(ink);
    // The region may have been cut from a rounded origin, this box was not; the spare pixel
    // absorbs that.
    return holds(region_.grown(1), linear_.map(seen));
}

// Each ratio is taken with its inverse, so a quarter of the size strains like four times: 4.
double Raster::strain(const Placement& placement) const {
    const Matrix& m = placement.toPixels;
    const double across = std::hypot(m.a, m.b) / std::hypot(linear_.a, linear_.b);
    const double down = std::hypot(m.c, m.d) / std::hypot(linear_.c, linear_.d);
    return std::max({across, 1 / across, down, 1 / down});
}

}  // namespace plumwick
