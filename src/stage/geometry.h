#pragma once

#include <optional>

namespace plumwick {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect intersected(const Rect& other) const;
    Rect united(const Rect& other) const;
    Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    bool operator==(const Rect&) const = default;
};

/// An affine map, in SVG's order: x' = a x + c y + e, y' = b x + d y + f.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Matrix rotation(double degrees);

    /// The map that applies `inner` first.
    Matrix operator*(const Matrix& inner) const;
    Point map(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The upright box around the mapped rectangle.
    Rect map(const Rect& r) const;
    /// Nothing if the map flattens the plane.
    std::optional<Matrix> inverse() const;
    bool operator==(const Matrix&) const = default;
};

/// Where a clip stands in its parent and how solid it is.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    double shear = 0;     ///< only art that leans a clip into perspective has any
    double alpha = 1;

    static Pose from(const Matrix& m);
    Matrix matrix() const;
    bool operator==(const Pose&) const = default;
};

/// The same direction in -180 ... 180; half a turn reads 180.
double normalisedAngle(double degrees);
double degreesOf(double radians);
double radiansOf(double degrees);

inline constexpr Rect kStageArea{0, 0, 1334, 750};
inline constexpr Rect kRoomArea{0, 0, 1147, 659};

}  // namespace plumwick
