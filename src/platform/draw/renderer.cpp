#include "platform/draw/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/glow.h"

namespace plumwick {
namespace {

double opacityOf(const Clip& clip) { return clip.visible() ? clip.alpha() * clip.motion().alpha : 0; }

bool holdsEraser(const Clip& clip) {
    return std::ranges::any_of(clip.contents(), [](const Clip::Content& content) {
        return content.clip && content.clip->symbol().erases && content.clip->visible();
    });
}

Rect nearestPixels(const Rect& rect) {
    const double left = std::round(rect.x);
    const double top = std::round(rect.y);
    return {left, top, std::round(rect.right()) - left, std::round(rect.bottom()) - top};
}

double pixelsPerStageUnit(const Clip& clip, const Matrix& toPixels) {
    return (toPixels * clip.toStage().inverse().value_or(Matrix{})).a;
}

}  // namespace

void Renderer::draw(const Stage& stage, const Bitmap& target) {
    const Rect screen{0, 0, static_cast<double>(target.width()), static_cast<double>(target.height())};
    const Canvas canvas = canvasOn(target);
    cairo_paint(canvas.get());
    drawClip({canvas.get(), screen}, stage.root(),
             Matrix::scaling(screen.width / kStageArea.width, screen.height / kStageArea.height));
}

void Renderer::drawClip(const Sheet& sheet, const Clip& clip, const Matrix& parentToPixels) {
    const Matrix toPixels = parentToPixels * clip.toParent();
    if (opacityOf(clip) <= 0 || !toPixels.inverse()) return;
    if (opacityOf(clip) < 1 || clip.glow() || clip.symbol().erases || holdsEraser(clip)) {
        drawApart(sheet, clip, toPixels);
    } else {
        drawContents(sheet, clip, toPixels);
    }
}

// Fading, glowing and erasing treat a clip as one picture, so it is put together on its own first.
void Renderer::drawApart(const Sheet& sheet, const Clip& clip, const Matrix& toPixels) {
    const double scale = pixelsPerStageUnit(clip, toPixels);
    const int reach = clip.glow() ? glowReach(*clip.glow(), scale) : 0;
    const Rect area =
        wholePixels(extent(clip, toPixels).grown(reach + 1)).intersected(sheet.visible.grown(reach));
    if (area.empty()) return;

    const Bitmap picture(static_cast<int>(area.width), static_cast<int>(area.height));
    const Canvas canvas = canvasOn(picture);
    cairo_translate(canvas.get(), -area.x, -area.y);
    drawContents({canvas.get(), area}, clip, toPixels);
    if (clip.glow()) addGlow(picture, *clip.glow(), scale);

    cairo_save(sheet.canvas);
    if (clip.symbol().erases) cairo_set_operator(sheet.canvas, CAIRO_OPERATOR_DEST_OUT);
    cairo_set_source_surface(sheet.canvas, picture.surface(), area.x, area.y);
    cairo_paint_with_alpha(sheet.canvas, opacityOf(clip));
    cairo_restore(sheet.canvas);
}

void Renderer::drawContents(Sheet sheet, const Clip& clip, const Matrix& toPixels) {
    if (const auto& window = clip.symbol().window) {
        sheet.visible = sheet.visible.intersected(nearestPixels(toPixels.map(*window)));
    }
    if (sheet.visible.empty()) return;

    cairo_save(sheet.canvas);
    cairo_rectangle(sheet.canvas, sheet.visible.x, sheet.visible.y, sheet.visible.width,
                    sheet.visible.height);
    cairo_clip(sheet.canvas);
    for (const Clip::Content& content : clip.contents()) {
        if (content.clip) {
            drawClip(sheet, *content.clip, toPixels);
        } else {
            drawPiece(sheet, {content.layer->drawing, clip.text()}, toPixels);
        }
    }
    cairo_restore(sheet.canvas);
}

// A piece's origin is put on a whole pixel, so that its bitmap is copied and never resampled.
void Renderer::drawPiece(const Sheet& sheet, const RasterCache::Piece& piece, const Matrix& toPixels) {
    const Matrix linear{toPixels.a, toPixels.b, toPixels.c, toPixels.d};
    const Point origin{std::round(toPixels.e), std::round(toPixels.f)};
    const Rect ink = cache_.ink(piece);
    const Rect wanted = wholePixels(linear.map(ink))
                            .intersected(Matrix::translation(-origin.x, -origin.y).map(sheet.visible));
    if (ink.empty() || wanted.empty()) return;

    const RasterCache::Raster& raster = cache_.raster(piece, linear, wanted);
    cairo_set_source_surface(sheet.canvas, raster.bitmap.surface(), origin.x + raster.region.x,
                             origin.y + raster.region.y);
    cairo_paint(sheet.canvas);
}

Rect Renderer::extent(const Clip& clip, const Matrix& toPixels) {
    Rect box;
    for (const Clip::Content& content : clip.contents()) {
        if (!content.clip) {
            box = box.united(toPixels.map(cache_.ink({content.layer->drawing, clip.text()})));
        } else if (opacityOf(*content.clip) > 0) {
            const Matrix inner = toPixels * content.clip->toParent();
            const auto& glow = content.clip->glow();
            const int reach = glow ? glowReach(*glow, pixelsPerStageUnit(*content.clip, inner)) : 0;
            box = box.united(extent(*content.clip, inner).grown(reach));
        }
    }
    return box;
}

}  // namespace plumwick
