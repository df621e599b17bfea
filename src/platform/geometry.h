/*
 * Plain value types for points, rectangles and affine maps, with y growing downwards. A rectangle
 * is kept as its corner and size, and its far edges are worked out when asked for. Matrices are
 * built by the named makers, chained with `*` and applied by calling them on a point or a
 * rectangle. Nothing here changes an object in place.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pellivant {

struct Point {
    double x = 0;
    double y = 0;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
    // Exact, with no tolerance for rounding.
    friend bool operator==(Point, Point) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    // The left and top edges belong to the rectangle, the right and bottom ones do not, so a point
    // on the edge between two neighbours is in one of them only.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersection(other).empty(); }
    // A negative margin shrinks it, and may leave a negative size, which counts as empty: a 10 by
    // 10 square grown by -6 is -2 wide.
    Rect grown(double margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }

    // Rectangles that lie apart or only touch give a size of 0, never a negative one: {0, 0, 10,
    // 10} with {20, 0, 5, 5} gives {20, 0, 0, 5}.
    Rect intersection(const Rect& other) const {
        const double left = std::max(x, other.x);
        const double top = std::max(y, other.y);
        return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
                std::max(0.0, std::min(bottom(), other.bottom()) - top)};
    }

    Rect united(const Rect& other) const {
        // An empty rectangle adds nothing. Otherwise a default one would stretch the result to the
        // origin.
        if (empty() || other.empty())
            return empty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

/// Everything is laid out in these units, and shown as large as the screen allows in this shape.
inline constexpr Rect stageRect{0, 0, 1024, 576};

inline double radians(double angle) {
    return angle * std::numbers::pi / 180;
}

inline double degrees(double angle) {
    return angle * 180 / std::numbers::pi;
}

/// An affine map with SVG's layout: (x, y) goes to (a x + c y + e, b x + d y + f).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    // The angle for x slants by height: skewing(45, 0) takes (0, 10) to (10, 10).
    static Matrix skewing(double xDegrees, double yDegrees) {
        return {1, std::tan(radians(yDegrees)), std::tan(radians(xDegrees)), 1, 0, 0};
    }
    /// Clockwise on the screen.
    static Matrix rotation(double angleDegrees) {
        const double cos = std::cos(radians(angleDegrees));
        const double sin = std::sin(radians(angleDegrees));
        return {cos, sin, -sin, cos, 0, 0};
    }

    double determinant() const { return a * d - b * c; }
    double largestScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }

    /// A map that flattens the plane has no inverse; it gets one that sends every point far off the stage.
    Matrix inverse() const {
        const double det = determinant();
        // Dividing by a determinant this near 0 would give infinite or meaningless entries.
        if (std::abs(det) < 1e-12)
            return {0, 0, 0, 0, 1e9, 1e9};
        // For x' = 2x + 10 in both directions, det is 4, a becomes 2 / 4 = 0.5 and e becomes -20 /
        // 4 = -5, so 30 goes back to 10.
        return {d / det, -b / det, -c / det, a / det, (c * f - d * e) / det, (b * e - a * f) / det};
    }

    Point operator()(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }

    /// The bounding box of the rectangle's image.
    Rect operator()(const Rect& r) const {
        // The box starts at the image of the corner and moves left or up by each side that points
        // that way. A quarter turn takes {0, 0, 10, 20} to {-20, 0, 20, 10}, but for rounding.
        const Point origin = (*this)(Point{r.x, r.y});
        return {origin.x + std::min(0.0, a * r.width) + std::min(0.0, c * r.height),
                origin.y + std::min(0.0, b * r.width) + std::min(0.0, d * r.height),
                std::abs(a * r.width) + std::abs(c * r.height), std::abs(b * r.width) + std::abs(d * r.height)};
    }

    /// Applies `inner` first.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        // The inner shift goes through the whole outer map, so order matters: translation({10, 0})
        // * scaling(2, 2) takes x = 3 to 16, the reverse order to 26.
        const Point origin = outer(Point{inner.e, inner.f});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace pellivant
