#include "platform/draw/compositor.h"

#include <algorithm>

#include "platform/draw/glow.h"

namespace plumwick {
namespace {

/// How many screens of pixels stay unpacked. What a frame needs beyond that is unpacked each time.
constexpr std::size_t kScreensKept = 2;

/// From the raster's pixels to the screen's.
Matrix toScreen(const Placement& placement, const RasterCache::Match& match) {
    const Rect& region = match.raster->region();
    const Point origin = placement.origin();
    if (match.exact) return Matrix::translation(origin.x + region.x, origin.y + region.y);
    return placement.toPixels * match.raster->linear().inverse().value_or(Matrix{}) *
           Matrix::translation(region.x, region.y);
}

void paintBitmap(cairo_t* canvas, const Bitmap& bitmap, const Matrix& m, const Rect& visible,
                 double opacity) {
    cairo_save(canvas);
    cairo_rectangle(canvas, visible.x, visible.y, visible.width, visible.height);
    cairo_clip(canvas);
    const cairo_matrix_t matrix{m.a, m.b, m.c, m.d, m.e, m.f};
    cairo_transform(canvas, &matrix);
    cairo_set_source_surface(canvas, bitmap.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas, opacity);
    cairo_restore(canvas);
}

}  // namespace

void Compositor::paint(const DrawnScene& scene, const Rasters& rasters, const Bitmap& target) {
    rasters_ = &rasters;
    scale_ = target.width() / kStageArea.width;
    ++frame_;
    for (const auto& [piece, match] : rasters) {
        if (const auto kept = unpacked_.find(match.raster); kept != unpacked_.end())
            kept->second.frame = frame_;
    }
    for (const auto& [piece, match] : rasters) keep(match.raster, kScreensKept * target.bytes());
    const Canvas canvas = canvasOn(target);
    cairo_paint(canvas.get());
    for (const DrawnScene& part : scene.parts) paintPart(canvas.get(), part);
    std::erase_if(glowing_, [&](const Glowing& glowing) { return glowing.frame != frame_; });
}

std::size_t Compositor::bytes() const {
    std::size_t total = 0;
    for (const auto& [raster, unpacked] : unpacked_) total += unpacked.bitmap.bytes();
    return total;
}

void Compositor::keep(const RasterCache::RasterPtr& raster, std::size_t budget) {
    if (unpacked_.contains(raster)) return;
    const std::size_t needed = 4 * static_cast<std::size_t>(areaOf(raster->region()));
    while (bytes() + needed > budget) {
        const auto oldest =
            std::ranges::min_element(unpacked_, {}, [](const auto& item) { return item.second.frame; });
        if (oldest == unpacked_.end() || oldest->second.frame == frame_) return;
        unpacked_.erase(oldest);
    }
    unpacked_.emplace(raster, Unpacked{raster->unpack(), frame_});
}

void Compositor::paintPart(cairo_t* canvas, const DrawnScene& part) {
    cairo_set_operator(canvas, part.erases ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
    if (part.isPiece()) {
        paintPiece(canvas, part, 1);
    } else if (part.parts.size() == 1 && part.parts[0].isPiece() && !part.glow) {
        paintPiece(canvas, part.parts[0], part.opacity);
    } else {
        paintGroup(canvas, part);
    }
}

void Compositor::paintPiece(cairo_t* canvas, const DrawnScene& piece, double opacity) {
    const auto found = rasters_->find(&piece);
    if (found == rasters_->end()) return;
    const RasterCache::Match& match = found->second;
    const auto paint = [&](const Bitmap& bitmap) {
        paintBitmap(canvas, bitmap, toScreen(piece.placement, match), extent(piece), opacity);
    };
    if (const auto kept = unpacked_.find(match.raster); kept != unpacked_.end())
        return paint(kept->second.bitmap);
    paint(match.raster->unpack());
}

// Fading, glowing and erasing treat a group as one picture, so it is put together on its own first.
void Compositor::paintGroup(cairo_t* canvas, const DrawnScene& group) {
    const Rect area = extent(group);
    if (area.empty()) return;
    const auto paint = [&](const Bitmap& picture) {
        paintBitmap(canvas, picture, Matrix::translation(area.x, area.y), group.placement.visible,
                    group.opacity);
    };
    const bool sharp = std::ranges::all_of(group.pieces(), [&](const DrawnScene* piece) {
        return !rasters_->contains(piece) || rasters_->at(piece).exact;
    });
    if (group.glow && sharp) return paint(glowingPictureOf(group, area));
    paint(pictureOf(group, area));
}

Bitmap Compositor::pictureOf(const DrawnScene& group, const Rect& area) {
    Bitmap picture(static_cast<int>(area.width), static_cast<int>(area.height));
    const Canvas canvas = canvasOn(picture);
    cairo_translate(canvas.get(), -area.x, -area.y);
    for (const DrawnScene& part : group.parts) paintPart(canvas.get(), part);
    if (group.glow) addGlow(picture, *group.glow, scale_);
    return picture;
}

const Bitmap& Compositor::glowingPictureOf(const DrawnScene& group, const Rect& area) {
    const auto known = std::ranges::find(glowing_, group, &Glowing::group);
    if (known == glowing_.end())
        return glowing_.emplace_back(Glowing{group, pictureOf(group, area), frame_}).picture;
    known->frame = frame_;
    return known->picture;
}

Rect Compositor::extent(const DrawnScene& part) const {
    if (const auto found = rasters_->find(&part); found != rasters_->end()) {
        const Rect& region = found->second.raster->region();
        const Rect box = toScreen(part.placement, found->second).map(Rect{0, 0, region.width, region.height});
        return wholePixels(box).intersected(part.placement.visible);
    }
    Rect box;
    for (const DrawnScene& inner : part.parts) {
        if (!inner.erases) box = box.united(extent(inner));
    }
    return part.glow && !box.empty() ? box.grown(glowReach(*part.glow, scale_)) : box;
}

}  // namespace plumwick
