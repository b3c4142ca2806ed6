#pragma once

#include "platform/draw/raster_cache.h"
#include "stage/stage.h"

namespace plumwick {

/// Draws the stage by compositing cached bitmaps. The window and every screenshot come from here.
class Renderer {
public:
    /// Stretches the stage over the whole target.
    void draw(const Stage& stage, const Bitmap& target);

private:
    /// Where drawing goes, and the pixels of the screen that may be touched.
    struct Sheet {
        cairo_t* canvas;
        Rect visible;
    };

    void drawClip(const Sheet& sheet, const Clip& clip, const Matrix& parentToPixels);
    void drawApart(const Sheet& sheet, const Clip& clip, const Matrix& toPixels);
    void drawContents(Sheet sheet, const Clip& clip, const Matrix& toPixels);
    void drawPiece(const Sheet& sheet, const RasterCache::Piece& piece, const Matrix& toPixels);
    Rect extent(const Clip& clip, const Matrix& toPixels);

    RasterCache cache_{40U << 20U};
};

}  // namespace plumwick
