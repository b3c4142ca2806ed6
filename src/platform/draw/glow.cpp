/*
 * Copies the bitmap's alpha into a halo, blurs it by rows and columns, strengthens it and paints
 * it in the glow's colour beneath the picture. The reach is worked out from the same radius as the
 * blur, so the two agree.
 */
#include "platform/draw/glow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace plumwick {
namespace {

// A blur of 5 at scale 1.5 gives 3.75, cut to 3; tiny glows still get 1.
int radiusOf(const Glow& glow, double scale) { return std::max(1, static_cast<int>(glow.blur * scale / 2)); }

/// A box blur of one row or column, whose values lie `step` bytes apart.
void blurLine(unsigned char* line, std::ptrdiff_t length, std::ptrdiff_t step, std::ptrdiff_t radius,
              std::vector<int>& sums) {
    // sum[i] totals the first i values, so any window costs one subtraction, and the line can be
    // overwritten in place.
    sums.assign(static_cast<std::size_t>(length) + 1, 0);
    int* sum = sums.data();
    for (std::ptrdiff_t i = 0; i < length; ++i) sum[i + 1] = sum[i] + line[i * step];
    const float share = 1 / static_cast<float>(2 * radius + 1);
    for (std::ptrdiff_t i = 0; i < length; ++i) {
        const int total =
            sum[std::min(i + radius + 1, length)] - sum[std::max<std::ptrdiff_t>(i - radius, 0)];
        // The share is that of a full window even at the ends, so what lies outside counts as
        // zero: with radius 1, a first pair of 255s gives 510 / 3 = 170.
        line[i * step] = static_cast<unsigned char>(static_cast<float>(total) * share);
    }
}

}  // namespace

int glowReach(const Glow& glow, double scale) { return radiusOf(glow, scale) * glow.quality; }

void addGlow(const Bitmap& bitmap, const Glow& glow, double scale) {
    const Bitmap halo(bitmap.width(), bitmap.height(), CAIRO_FORMAT_A8);
    const Canvas haloCanvas = canvasOn(halo);
    cairo_set_source_surface(haloCanvas.get(), bitmap.surface(), 0, 0);
    cairo_paint(haloCanvas.get());

    unsigned char* alpha = halo.pixels();
    const int radius = radiusOf(glow, scale);
    std::vector<int> sums;
    for (int pass = 0; pass < glow.quality; ++pass) {
        for (std::ptrdiff_t y = 0; y < halo.height(); ++y)
            blurLine(alpha + y * halo.stride(), halo.width(), 1, radius, sums);
        for (std::ptrdiff_t x = 0; x < halo.width(); ++x)
            blurLine(alpha + x, halo.height(), halo.stride(), radius, sums);
    }
    std::transform(alpha, alpha + halo.bytes(), alpha, [&](unsigned char a) {
        return static_cast<unsigned char>(std::min(255.0, a * glow.strength));
    });
    // The pixels were changed behind cairo's back, and it must be told before it reads them.
    cairo_surface_mark_dirty(halo.surface());

    const auto channel = [&](unsigned shift) { return ((glow.colour >> shift) & 0xFFU) / 255.0; };
    const Canvas canvas = canvasOn(bitmap);
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(canvas.get(), channel(16), channel(8), channel(0));
    cairo_mask_surface(canvas.get(), halo.surface(), 0, 0);
}

}  // namespace plumwick
