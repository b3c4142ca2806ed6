/*
 * Lays a cached raster on the screen, tile by tile, within one band. A Cover gathers the pixels
 * that are already solidly filled by what lies in front; tiles wholly under it are not picked for
 * painting. For that to hold, pieces must be asked for their tiles from front to back, each adding
 * its solid parts only after those in front of it.
 */
#include "platform/draw/laid_raster.h"

namespace plumwick {
namespace {

cairo_rectangle_int_t forCairo(const Rect& pixels) {
    return {static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
            static_cast<int>(pixels.height)};
}

/// From the raster's pixels to the screen's.
Matrix toScreen(const Placement& placement, const RasterCache::Match& match) {
    const Rect& region = match.raster->region();
    const Point origin = placement.origin();
    if (match.exact) return Matrix::translation(origin.x + region.x, origin.y + region.y);
    // Undoes the scale the raster was drawn at, then applies the placement's: drawn at 2 and
    // wanted at 3, it is stretched by 1.5. The region's offset is in raster pixels, so it is
    // applied first.
    return placement.toPixels * match.raster->linear().inverse().value_or(Matrix{}) *
           Matrix::translation(region.x, region.y);
}

void paintPixels(cairo_t* canvas, const Bitmap& pixels, const Matrix& m, const Rect& within,
                 cairo_extend_t edge, double opacity) {
    cairo_save(canvas);
    // The clip is set before the transform because `within` is in the canvas's own coordinates.
    clipTo(canvas, within);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(canvas, &matrix);
    cairo_set_source_surface(canvas, pixels.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(canvas), edge);
    cairo_paint_with_alpha(canvas, opacity);
    cairo_restore(canvas);
}

}  // namespace

void Cover::add(const Rect& pixels) {
    if (pixels.empty()) return;
    const cairo_rectangle_int_t box = forCairo(pixels);
    cairo_region_union_rectangle(region_.get(), &box);
}

bool Cover::hides(const Rect& pixels) const {
    const cairo_rectangle_int_t box = forCairo(pixels);
    // The boxes count together, so a rectangle hidden half by one and half by another is hidden.
    return cairo_region_contains_rectangle(region_.get(), &box) == CAIRO_REGION_OVERLAP_IN;
}

// Holds a bare pointer to the raster, which must outlive this object and the tiles it hands out.
LaidRaster::LaidRaster(const Placement& placement, const RasterCache::Match& match, const Rect& within)
    : raster_(match.raster.get()),
      exact_(match.exact),
      toScreen_(toScreen(placement, match)),
      visible_(placement.visible.intersected(within)) {}

Rect LaidRaster::onScreen(const Rect& part) const {
    const Rect box = toScreen_.map(part);
    // Upright neighbours round their common edge alike, leaving neither gap nor overlap. A
    // slanting part gets the box around it.
    return (upright() ? nearestPixels(box) : wholePixels(box)).intersected(visible_);
}

Rect LaidRaster::extent() const {
    return onScreen({0, 0, raster_->region().width, raster_->region().height});
}

std::vector<const Tile*> LaidRaster::tilesSeen(const Cover& cover) const {
    std::vector<const Tile*> seen;
    for (const Tile& tile : raster_->tiles()) {
        const Rect box = onScreen(tile.area);
        if (!box.empty() && !cover.hides(box)) seen.push_back(&tile);
    }
    return seen;
}

void LaidRaster::addTo(Cover& cover, const Tile& tile) const {
    // Stretching softens the outermost pixel.
    const Rect solid = tile.solid.grown(exact_ ? 0 : -1).intersected(tile.area);
    // A slanting tile does not fill its box, so it must not hide what is behind the corners.
    if (upright() && !solid.empty()) cover.add(onScreen(solid));
}

void LaidRaster::paint(cairo_t* canvas, const std::vector<const Tile*>& tiles, TileUnpacker& unpacker,
                       double opacity) const {
    if (upright()) {
        // Every pixel of the screen goes wholly to one tile or to its neighbour.
        for (const Tile* tile : tiles) {
            // The unpacked bitmap starts at `stored`, while the clip keeps to `area`. Padding
            // stops the filter from blending the edge with transparency, which would show as a
            // seam.
            paintPixels(canvas, unpacker.unpack(*tile),
                        toScreen_ * Matrix::translation(tile->stored.x, tile->stored.y), onScreen(tile->area),
                        CAIRO_EXTEND_PAD, opacity);
        }
        return;
    }
    // Slanting edges cannot be shared out so, and the tiles are joined first: only those that this band
    // sees, as every band would otherwise hold a bitmap of the whole piece at once.
    Rect seen;
    for (const Tile* tile : tiles) seen = seen.united(tile->area);
    if (seen.empty()) return;
    const Bitmap part(static_cast<int>(seen.width), static_cast<int>(seen.height));
    const Canvas joined = canvasOn(part);
    cairo_translate(joined.get(), -seen.x, -seen.y);
    for (const Tile* tile : tiles) {
        paintPixels(joined.get(), unpacker.unpack(*tile), Matrix::translation(tile->stored.x, tile->stored.y),
                    tile->area, CAIRO_EXTEND_NONE, 1);
    }
    // Opacity is applied here, once, to the joined tiles, which were painted at 1.
    paintPixels(canvas, part, toScreen_ * Matrix::translation(seen.x, seen.y), onScreen(seen),
                CAIRO_EXTEND_NONE, opacity);
}

}  // namespace plumwick
