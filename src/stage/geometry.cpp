/*
 * Plane geometry for the stage: angles, upright rectangles, affine maps, and the conversion
 * between a map and a pose. Pose::matrix builds its map as stretch, then turn, then move, and
 * Pose::from undoes these in the opposite order. Alpha has no place in a map, so a pose that goes
 * through one comes back with alpha 1.
 */
#include "stage/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plumwick {

double degreesOf(double radians) { return radians * 180 / std::numbers::pi; }
double radiansOf(double degrees) { return degrees * std::numbers::pi / 180; }

double normalisedAngle(double degrees) {
    // The remainder rounds ties to the even multiple: 180 stays 180, but 540 / 360 = 1.5 rounds to
    // 2 and gives -180, which the next line folds to 180.
    const double angle = std::remainder(degrees, 360.0);
    return angle == -180 ? 180 : angle + 0.0;  // adding zero turns -0 into 0
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that are apart or only touch get a size of 0, never a negative one.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
    // Without these two checks an empty rectangle at the origin would stretch the union to reach
    // it.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Matrix Matrix::rotation(double degrees) {
    const double cos = std::cos(radiansOf(degrees));
    const double sin = std::sin(radiansOf(degrees));
    return {cos, sin, -sin, cos, 0, 0};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    const Point origin = map(Point{inner.e, inner.f});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::map(const Rect& r) const {
    const Point centre = map(r.centre());
    // The absolute values add up the reach of both sides. A quarter turn has a = 0 and c = -1, so
    // 100 by 20 becomes 20 by 100.
    const double width = std::abs(a) * r.width + std::abs(c) * r.height;
    const double height = std::abs(b) * r.width + std::abs(d) * r.height;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
    const double det = a * d - b * c;
    // Refuses zero, subnormal, infinite and NaN determinants, any of which would spoil the
    // divisions below.
    if (!std::isnormal(det)) return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
}

Pose Pose::from(const Matrix& m) {
    // Rounded, so that a tile drawn at a quarter turn reads exactly 90.
    const double angle = std::round(degreesOf(std::atan2(m.b, m.a)) * 1e6) / 1e6;
    // With the turn taken off, b is about 0, and a, c and d hold the scales and the shear. A
    // mirroring shows up in scaleY: scaling(-1, 1) reads as a rotation of 180 with scaleY -1.
    const Matrix upright = Matrix::rotation(-angle) * m;
    return {.x = m.e,
            .y = m.f,
            .scaleX = upright.a,
            .scaleY = upright.d,
            .rotation = normalisedAngle(angle),
            .shear = upright.d == 0 ? 0 : upright.c / upright.d};
}

Matrix Pose::matrix() const {
    const Matrix stretch{scaleX, 0, shear * scaleY, scaleY, 0, 0};
    return Matrix::translation(x, y) * (rotation == 0 ? stretch : Matrix::rotation(rotation) * stretch);
}

}  // namespace plumwick
