#pragma once

#include <string>

#include "stage/symbol.h"

namespace plumwick {

/// A drawing, with the text that it shows if it is a text field.
using Piece = std::pair<std::shared_ptr<const Drawing>, std::string>;

/// A piece as it lies on the screen.
struct Placement {
    Piece piece;
    Matrix toPixels;
    Rect visible;  ///< the pixels that the windows around it leave open

    /// Scale and turn alone: moving a piece needs no new bitmap.
    Matrix linear() const { return {toPixels.a, toPixels.b, toPixels.c, toPixels.d}; }
    /// On a whole pixel, so that a bitmap is copied and never resampled.
    Point origin() const;
    /// The visible pixels of `ink`, counted from the origin.
    Rect wanted(const Rect& ink) const;
    bool operator==(const Placement&) const = default;
};

/// The smallest box of whole pixels around a rectangle.
Rect wholePixels(const Rect& rect);
/// The rectangle with each edge on the nearest pixel.
Rect nearestPixels(const Rect& rect);
/// What stays of `visible` inside the symbol's window, if it has one.
Rect throughWindow(const Rect& visible, const Symbol& symbol, const Matrix& toPixels);
bool sameScaleAndTurn(const Matrix& one, const Matrix& other);
inline double areaOf(const Rect& rect) { return rect.width * rect.height; }

}  // namespace plumwick
