#include "platform/draw/raster.h"

#include <zstd.h>

#include <algorithm>
#include <cmath>

#include "platform/draw/rasteriser.h"

namespace plumwick {
namespace {

constexpr int kPackingLevel = 1;

std::size_t checked(std::size_t result) {
    if (ZSTD_isError(result) != 0) throw std::runtime_error(ZSTD_getErrorName(result));
    return result;
}

// A little at a time, because room for the worst case would be a second bitmap.
std::vector<char> pack(const Bitmap& bitmap) {
    constexpr std::size_t kStep = 256U << 10U;
    std::vector<char> buffer(ZSTD_compressBound(std::min(kStep, bitmap.bytes())));
    std::vector<char> packed;
    for (std::size_t done = 0; done < bitmap.bytes(); done += kStep) {
        const std::size_t size =
            checked(ZSTD_compress(buffer.data(), buffer.size(), bitmap.pixels() + done,
                                  std::min(kStep, bitmap.bytes() - done), kPackingLevel));
        packed.insert(packed.end(), buffer.data(), buffer.data() + size);
    }
    packed.shrink_to_fit();
    return packed;
}

bool holds(const Rect& outer, const Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
           outer.bottom() >= inner.bottom();
}

}  // namespace

Raster::Raster(const Piece& piece, const Matrix& linear, const Rect& region)
    : linear_(linear),
      region_(region),
      packed_(pack(rasterise(*piece.first, piece.second, linear, region))) {}

Bitmap Raster::unpack() const {
    Bitmap bitmap(static_cast<int>(region_.width), static_cast<int>(region_.height));
    checked(ZSTD_decompress(bitmap.pixels(), bitmap.bytes(), packed_.data(), packed_.size()));
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

bool Raster::fits(const Placement& placement, const Rect& ink) const {
    return sameScaleAndTurn(linear_, placement.toPixels) && holds(region_, placement.wanted(ink));
}

bool Raster::covers(const Placement& placement, const Rect& ink) const {
    const Rect seen = placement.toPixels.inverse().value_or(Matrix{}).map(placement.visible).intersected(ink);
    return holds(region_.grown(1), linear_.map(seen));
}

double Raster::strain(const Placement& placement) const {
    const Matrix& m = placement.toPixels;
    const double across = std::hypot(m.a, m.b) / std::hypot(linear_.a, linear_.b);
    const double down = std::hypot(m.c, m.d) / std::hypot(linear_.c, linear_.d);
    return std::max({across, 1 / across, down, 1 / down});
}

}  // namespace plumwick
