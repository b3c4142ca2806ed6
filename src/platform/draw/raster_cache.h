#pragma once

#include <list>
#include <map>
#include <string>

#include "platform/draw/bitmap.h"
#include "stage/symbol.h"

namespace plumwick {

/// The smallest box of whole pixels around a rectangle.
Rect wholePixels(const Rect& rect);

/// Drawings as bitmaps at the scale shown. The ones used longest ago go when the budget is spent.
class RasterCache {
public:
    /// A drawing, with the text that it shows if it is a text field.
    using Piece = std::pair<std::shared_ptr<const Drawing>, std::string>;

    struct Raster {
        Piece piece;
        Matrix linear;  ///< scale and turn; moving a piece needs no new bitmap
        Rect region;    ///< what the bitmap covers, in pixels from the drawing's origin
        Bitmap bitmap;
    };

    explicit RasterCache(std::size_t budget) : budget_(budget) {}

    Rect ink(const Piece& piece);
    /// A raster that covers `wanted`. It is good until the next call.
    const Raster& raster(const Piece& piece, const Matrix& linear, const Rect& wanted);
    std::size_t bytes() const { return bytes_; }

private:
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::map<Piece, Rect> inks_;
    std::list<Raster> rasters_;  // the most recently used first
};

}  // namespace plumwick
