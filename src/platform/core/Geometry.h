#pragma once

#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    double length() const;

    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

/// A size in whole pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect fromEdges(double left, double top, double right, double bottom);
    static Rect fromSize(Size size);

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    double area() const { return width * height; }
    bool isEmpty() const { return !(width > 0 && height > 0); }

    /// The right and bottom edges are outside.
    bool contains(Point point) const;
    /// Edges included.
    bool contains(const Rect& other) const;
    /// Rectangles that only touch do not overlap.
    bool overlaps(const Rect& other) const { return !intersected(other).isEmpty(); }
    Rect intersected(const Rect& other) const;
    /// The bounding box of both; an empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    Rect inflated(double margin) const;
    /// The smallest rectangle of whole pixels that holds this one.
    Rect roundedOut() const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(Point offset) { return {.tx = offset.x, .ty = offset.y}; }
    static Matrix scaling(double x, double y) { return {.a = x, .d = y}; }
    /// Clockwise on screen.
    static Matrix rotation(double degrees);

    /// This transform followed by `outer`.
    Matrix then(const Matrix& outer) const;
    /// Nothing when the transform flattens the plane.
    std::optional<Matrix> inverted() const;
    bool isAxisAligned() const { return b == 0 && c == 0; }

    Point apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    /// The bounding box of the transformed rectangle.
    Rect applyToRect(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

double toRadians(double degrees);

} // namespace platform
