#include "platform/draw/compositor.h"

#include <algorithm>

#include "platform/draw/glow.h"
#include "platform/draw/laid_raster.h"

namespace plumwick {
namespace {

/// A large screen is painted in this many bands at most, more than there are threads, so that a band full
/// of pieces does not hold the others up.
constexpr int kMostBands = 16;
/// A band of fewer rows costs more to set up than it saves.
constexpr int kFewestRows = 32;

/// The piece, if the part is one or holds nothing else. It can then fade or erase without a picture between.
const DrawnScene* lonePiece(const DrawnScene& part) {
    if (part.isPiece()) return &part;
    return part.parts.size() == 1 && part.parts[0].isPiece() && !part.glow ? part.parts.data() : nullptr;
}

int bandsFor(const Bitmap& target) {
    if (static_cast<double>(target.width()) * target.height() < kPixelsWorthSharing) return 1;
    return std::clamp(target.height() / kFewestRows, 1, kMostBands);
}

}  // namespace

// Each band is painted straight into its rows of the target, by whichever thread takes it.
void Compositor::paint(const DrawnScene& scene, const Rasters& rasters, const Bitmap& target,
                       const Spread& spread) {
    rasters_ = &rasters;
    scale_ = target.width() / kStageArea.width;
    ++frame_;
    const int count = bandsFor(target);
    bands_.resize(static_cast<std::size_t>(count));
    const int rows = target.height();
    const int bandRows = (rows + count - 1) / count;
    for (int index = 0; index < count; ++index) {
        const int top = std::min(rows, index * bandRows);
        bands_[static_cast<std::size_t>(index)].rows = {0, double(top), double(target.width()),
                                                        double(std::min(rows, top + bandRows) - top)};
    }

    whole_.rows = {0, 0, double(target.width()), double(rows)};
    prepareGlows(scene, whole_);
    keepSpare(whole_);
    unsigned char* const pixels = target.pixels();
    spread(bands_.size(), [&](std::size_t index) {
        Band& band = bands_[index];
        if (band.rows.empty()) return;
        const Bitmap rowsOfBand(pixels + static_cast<std::ptrdiff_t>(band.rows.y) * target.stride(),
                                target.width(), static_cast<int>(band.rows.height), target.stride(),
                                cairo_image_surface_get_format(target.surface()));
        const Canvas canvas = canvasOn(rowsOfBand);
        cairo_translate(canvas.get(), 0, -band.rows.y);
        cairo_paint(canvas.get());
        paintParts(canvas.get(), scene, band);
        cairo_surface_flush(rowsOfBand.surface());
        keepSpare(band);
    });
    std::erase_if(spares_, [&](const Spare& spare) { return spare.frame != frame_; });
    cairo_surface_mark_dirty(target.surface());
    glows_.clear();
    softGlows_.clear();
    std::erase_if(glowing_, [&](const Glowing& glowing) { return glowing.frame != frame_; });
}

// From the front to find what is seen, then from the back to paint it.
void Compositor::paintParts(cairo_t* canvas, const DrawnScene& group, Band& band) {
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
        const LaidRaster& raster = step.raster.emplace(found->first->placement, found->second, band.rows);
        step.tiles = raster.tilesSeen(cover);
        if (!part->isPiece()) continue;
        for (const Tile* tile : step.tiles) raster.addTo(cover, *tile);
    }
    for (const auto& [part, raster, tiles] : steps) {
        cairo_set_operator(canvas, part->erases ? CAIRO_OPERATOR_DEST_OUT : CAIRO_OPERATOR_OVER);
        if (raster) {
            raster->paint(canvas, tiles, band.unpacker, part->opacity);
        } else {
            paintGroup(canvas, *part, band);
        }
    }
}

// Fading, glowing and erasing treat a group as one picture, so it is put together on its own first.
void Compositor::paintGroup(cairo_t* canvas, const DrawnScene& group, Band& band) {
    const auto paint = [&](const Bitmap& picture, const Rect& area) {
        cairo_save(canvas);
        clipTo(canvas, group.placement.visible.intersected(band.rows));
        cairo_set_source_surface(canvas, picture.surface(), area.x, area.y);
        cairo_paint_with_alpha(canvas, group.opacity);
        cairo_restore(canvas);
    };
    if (const auto glowing = glows_.find(&group); glowing != glows_.end()) {
        if (glowing->second != nullptr) paint(*glowing->second, extent(group));
        return;
    }
    const Rect area = extent(group).intersected(band.rows);
    if (area.empty()) return;
    Bitmap picture = pictureOf(group, area, band);
    paint(picture, area);
    if (band.spare && band.spare->bytes() >= picture.bytes()) return;
    band.spare = std::move(picture);
}

// Fresh pages cost more than painting them, and the torch needs a whole room of them in every frame.
Bitmap Compositor::blankPicture(const Rect& area, Band& band) {
    const auto fits = [&](const Bitmap& bitmap) {
        return bitmap.width() == area.width && bitmap.height() == area.height;
    };
    std::optional<Bitmap> reused;
    if (band.spare && fits(*band.spare)) {
        reused = std::move(band.spare);
        band.spare.reset();
    } else {
        const std::lock_guard lock(sparesMutex_);
        const auto found =
            std::ranges::find_if(spares_, [&](const Spare& spare) { return fits(spare.picture); });
        if (found != spares_.end()) {
            reused = std::move(found->picture);
            spares_.erase(found);
        }
    }
    if (!reused) return {static_cast<int>(area.width), static_cast<int>(area.height)};
    std::fill_n(reused->pixels(), reused->bytes(), 0);
    cairo_surface_mark_dirty(reused->surface());
    return std::move(*reused);
}

void Compositor::keepSpare(Band& band) {
    if (!band.spare) return;
    const std::lock_guard lock(sparesMutex_);
    spares_.push_back({std::move(*band.spare), frame_});
    band.spare.reset();
}

Bitmap Compositor::pictureOf(const DrawnScene& group, const Rect& area, Band& band) {
    Bitmap picture = blankPicture(area, band);
    const Canvas canvas = canvasOn(picture);
    cairo_translate(canvas.get(), -area.x, -area.y);
    paintParts(canvas.get(), group, band);
    if (group.glow) addGlow(picture, *group.glow, scale_);
    return picture;
}

// Inner glows first, as an outer one's picture holds them. A sharp glow is kept from frame to frame.
void Compositor::prepareGlows(const DrawnScene& group, Band& whole) {
    for (const DrawnScene& part : group.parts) prepareGlows(part, whole);
    if (!group.glow) return;
    const Rect area = extent(group);
    if (area.empty()) {
        glows_[&group] = nullptr;
        return;
    }
    const bool sharp = std::ranges::all_of(group.pieces(), [&](const DrawnScene* piece) {
        return !rasters_->contains(piece) || rasters_->at(piece).exact;
    });
    if (!sharp) {
        glows_[&group] = &softGlows_.emplace_back(pictureOf(group, area, whole));
        return;
    }
    auto known = std::ranges::find(glowing_, group, &Glowing::group);
    if (known == glowing_.end()) {
        glowing_.push_back(Glowing{group, pictureOf(group, area, whole), frame_});
        known = std::prev(glowing_.end());
    }
    known->frame = frame_;
    glows_[&group] = &known->picture;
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
