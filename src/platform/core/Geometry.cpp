/*
 * Implements the arithmetic behind points, rectangles and affine transforms. Rectangles are stored
 * as a corner and a size, but most operations here work on edges and go back through `fromEdges`,
 * which does not reject a negative size: `isEmpty` is what tells callers that nothing is left.
 */
#include "platform/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

double Point::length() const {
    return std::hypot(x, y);
}

Rect Rect::fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
}

Rect Rect::fromSize(Size size) {
    return fromEdges(0, 0, size.width, size.height);
}

bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::contains(const Rect& other) const {
    return other.x >= x && other.right() <= right() && other.y >= y && other.bottom() <= bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const Rect common = fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                  std::min(bottom(), other.bottom()));
    // Rectangles that lie apart give a negative width or height, which becomes the all-zero
    // rectangle. `other` has its own test because std::min keeps its first argument against NaN,
    // so a NaN size in `other` would not show in `common`.
    return common.isEmpty() || other.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                     std::max(bottom(), other.bottom()));
}

Rect Rect::inflated(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Rect Rect::roundedOut() const {
    // Rounds the edges, not the size: x 1.2 with width 2 spans 1.2 to 3.2, so it becomes 1 to 4,
    // width 3.
    return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

Matrix Matrix::rotation(double degrees) {
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    return {cosine, sine, -sine, cosine};
}

Matrix Matrix::then(const Matrix& outer) const {
    // Order matters: doubling, then moving by 10, takes x = 1 to 12; the reverse gives 22.
    const Point origin = outer.apply({tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            origin.x,
            origin.y};
}

std::optional<Matrix> Matrix::inverted() const {
    const double det = a * d - b * c;
    // Written as a negation so that a NaN determinant is refused too. Scaling both axes by 1e-7
    // gives 1e-14 and counts as flat.
    if (!(std::abs(det) > 1e-12))
        return std::nullopt;
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Matrix::applyToRect(const Rect& rect) const {
    // Summing the sides instead of subtracting corners keeps whole sizes whole at any position.
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    const Point corner = apply(rect.topLeft());
    // A side that points left or up pulls the corner with it. A quarter turn {0, 1, -1, 0} of a 4
    // by 2 rectangle at the origin has sides (0, 4) and (-2, 0), hence x -2, y 0, width 2, height
    // 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

} // namespace platform
