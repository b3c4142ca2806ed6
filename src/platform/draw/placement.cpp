/*
 * Rounds a piece's position apart from its scale and turn, so that pixels drawn once still match
 * after a move.
 */
#include "platform/draw/placement.h"

#include <cmath>

namespace plumwick {
namespace {

// Halves all go the same way, whatever their sign or rounding error, so that neighbours stay together.
double nearestPixel(double value) { return std::floor(value + 0.5001); }

}  // namespace

Point Placement::origin() const { return {nearestPixel(toPixels.e), nearestPixel(toPixels.f)}; }

Rect Placement::wanted(const Rect& ink) const {
    if (ink.empty()) return {};
    const Point at = origin();
    // The ink is mapped without its position, so the visible box moves instead: with the origin at
    // 100, 0 to 1920 becomes -100 to 1820.
    return wholePixels(linear().map(ink)).intersected(Matrix::translation(-at.x, -at.y).map(visible));
}

Rect wholePixels(const Rect& rect) {
    const double left = std::floor(rect.x);
    const double top = std::floor(rect.y);
    return {left, top, std::ceil(rect.right()) - left, std::ceil(rect.bottom()) - top};
}

// The width follows from the rounded edges, so neighbours sharing an edge at 10.5 both put it on
// 11.
Rect nearestPixels(const Rect& rect) {
    const double left = nearestPixel(rect.x);
    const double top = nearestPixel(rect.y);
    return {left, top, nearestPixel(rect.right()) - left, nearestPixel(rect.bottom()) - top};
}

Rect throughWindow(const Rect& visible, const Symbol& symbol, const Matrix& toPixels) {
    return symbol.window ? visible.intersected(nearestPixels(toPixels.map(*symbol.window))) : visible;
}

// Ignores the position; absolute values keep opposite differences from cancelling.
bool sameScaleAndTurn(const Matrix& one, const Matrix& other) {
    const double difference = std::abs(one.a - other.a) + std::abs(one.b - other.b) +
                              std::abs(one.c - other.c) + std::abs(one.d - other.d);
    return difference < 1e-9;
}

}  // namespace plumwick
