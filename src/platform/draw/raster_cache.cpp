#include "platform/draw/raster_cache.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/rasteriser.h"

namespace plumwick {
namespace {

/// Up to this many pixels a piece is kept whole, so that it can slide in and out of sight.
constexpr double kLargestWholePiece = 2.2e6;
/// Cairo makes no bitmap with a longer side, however thin.
constexpr double kLongestSide = 32767;

}  // namespace

Rect wholePixels(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

Rect RasterCache::ink(const Piece& piece) {
    auto known = inks_.find(piece);
    if (known == inks_.end()) known = inks_.emplace(piece, inkBounds(*piece.first, piece.second)).first;
    return known->second;
}

const RasterCache::Raster& RasterCache::raster(const Piece& piece, const Matrix& linear, const Rect& wanted) {
    const auto found = std::ranges::find_if(rasters_, [&](const Raster& raster) {
        return raster.piece == piece && raster.linear == linear &&
               raster.region.intersected(wanted) == wanted;
    });
    if (found != rasters_.end()) {
        rasters_.splice(rasters_.begin(), rasters_, found);
        return rasters_.front();
    }

    const Rect whole = wholePixels(linear.map(ink(piece)));
    const bool small = whole.width * whole.height <= kLargestWholePiece &&
                       std::max(whole.width, whole.height) <= kLongestSide;
    const Rect region = small ? whole : wanted;
    rasters_.push_front({piece, linear, region, rasterise(*piece.first, piece.second, linear, region)});
    bytes_ += rasters_.front().bitmap.bytes();
    while (bytes_ > budget_ && rasters_.size() > 1) {
        bytes_ -= rasters_.back().bitmap.bytes();
        rasters_.pop_back();
    }
    return rasters_.front();
}

}  // namespace plumwick
