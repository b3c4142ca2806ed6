#include "platform/draw/compositor.h"

#include <algorithm>
#include <deque>

#include "platform/draw/glow.h"
#include "platform/draw/laid_raster.h"

namespace plumwick {
namespace {

/// The piece, if the part is one or holds nothing else. It can then fade or erase without a picture between.
const DrawnScene* lonePiece(const DrawnScene& part) {
    if (part.isPiece()) return &part;
    return part.parts.size() == 1 && part.parts[0].isPiece() && !part.glow ? part.parts.data() : nullptr;
}

}  // namespace

void Compositor::paint(const DrawnScene& scene, const Rasters& rasters, const Bitmap& target) {
    rasters_ = &rasters;
    scale_ = target.width() / kStageArea.width;
    ++frame_;
    const Canvas canvas = canvasOn(target);
    cairo_paint(canvas.get());
    paintParts(canvas.get(), scene);
    if (spareFrame_ != frame_) spare_.reset();
    std::erase_if(glowing_, [&](const Glowing& glowing) { return glowing.frame != frame_; });
}

// From the front to find what is seen, then from the back to paint it.
void Compositor::paintParts(cairo_t* canvas, const DrawnScene& group) {
    struct Step {
        const DrawnScene* part;
        std::optional<LaidRaster> raster;
        std::vector<const Tile*> tiles;
    };
    std::deque<Step> steps;
    Cover cover;
    for (auto part = group.parts.rbegin(); part != group.parts.rend(); ++part) {
        Step& step = steps.emplace_front(Step{&*part});
        const auto found = rasters_->find(lonePiece(*part));
        if (found == rasters_->end()) continue;
        const LaidRaster& raster = step.raster.emplace(found->first->placement, found->second);
        step.tiles = raster.tilesSeen(cover);
        if (!part->isPiece()) continue;
        for (const Tile* tile : step.tiles) raster.addTo(cover, *tile);
    }
    for (const auto& [part, raster, tiles] : steps) {
        cairo_set_operator(canvas, part->erases ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
        if (raster) {
            raster->paint(canvas, tiles, unpacker_, part->opacity);
        } else {
            paintGroup(canvas, *part);
        }
    }
}

// Fading, glowing and erasing treat a group as one picture, so it is put together on its own first.
void Compositor::paintGroup(cairo_t* canvas, const DrawnScene& group) {
    const Rect area = extent(group);
    if (area.empty()) return;
    const auto paint = [&](const Bitmap& picture) {
        cairo_save(canvas);
        clipTo(canvas, group.placement.visible);
        cairo_set_source_surface(canvas, picture.surface(), area.x, area.y);
        cairo_paint_with_alpha(canvas, group.opacity);
        cairo_restore(canvas);
    };
    const bool sharp = std::ranges::all_of(group.pieces(), [&](const DrawnScene* piece) {
        return !rasters_->contains(piece) || rasters_->at(piece).exact;
    });
    if (group.glow && sharp) return paint(glowingPictureOf(group, area));
    Bitmap picture = pictureOf(group, area);
    paint(picture);
    if (spare_ && spare_->bytes() >= picture.bytes()) return;
    spare_ = std::move(picture);
    spareFrame_ = frame_;
}

// Fresh pages cost more than painting them, and the torch needs a whole room of them in every frame.
Bitmap Compositor::blankBitmap(const Rect& area) {
    if (!spare_ || spare_->width() != area.width || spare_->height() != area.height)
        return {static_cast<int>(area.width), static_cast<int>(area.height)};
    Bitmap bitmap = std::move(*spare_);
    spare_.reset();
    std::fill_n(bitmap.pixels(), bitmap.bytes(), 0);
    cairo_surface_mark_dirty(bitmap.surface());
    return bitmap;
}

Bitmap Compositor::pictureOf(const DrawnScene& group, const Rect& area) {
    Bitmap picture = blankBitmap(area);
    const Canvas canvas = canvasOn(picture);
    cairo_translate(canvas.get(), -area.x, -area.y);
    paintParts(canvas.get(), group);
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
    if (const auto found = rasters_->find(&part); found != rasters_->end())
        return LaidRaster(part.placement, found->second).extent();
    Rect box;
    for (const DrawnScene& inner : part.parts) {
        if (!inner.erases) box = box.united(extent(inner));
    }
    return part.glow && !box.empty() ? box.grown(glowReach(*part.glow, scale_)) : box;
}

}  // namespace plumwick
