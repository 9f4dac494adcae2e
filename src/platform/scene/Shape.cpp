/*
 * Keeps a list of rounded rectangles and measures, hit-tests and paints them in the order they
 * were added. Rectangles, outlines, circles and lines all become the same figure, so one distance
 * function serves both hit tests and pixels. A figure makes its bitmap at its first painting and
 * reuses it under later transforms.
 */
#include "platform/scene/Shape.h"

#include <cmath>

namespace platform {

void Shape::fillRect(const Rect& rect, Argb color, double cornerRadius) {
    addFigure({rect, color, cornerRadius});
}

void Shape::strokeRect(const Rect& rect, double thickness, Argb color, double cornerRadius) {
    // A thickness of 0 marks a fill, so a stroke without width must be dropped here or it would be
    // stored as a solid rectangle.
    if (thickness > 0)
        addFigure({rect, color, cornerRadius, thickness});
}

void Shape::fillCircle(Point center, double radius, Argb color) {
    // A square whose corner radius is half its side: radius 5 gives a 10 by 10 square.
    fillRect(Rect{center.x, center.y}.inflated(radius), color, radius);
}

void Shape::drawLine(Point from, Point to, double thickness, Argb color) {
    const Point along = to - from;
    const double degrees = std::atan2(along.y, along.x) / toRadians(1);
    // The rectangle is stored level and turned back by the figure's rotation. A line from (0, 0)
    // to (0, 10), 2 thick, becomes {0, -1, 10, 2} turned by 90 degrees.
    const Point start = Matrix::rotation(-degrees).apply(from);
    addFigure(
        {.rect = {start.x, start.y - thickness / 2, along.length(), thickness}, .color = color, .rotation = degrees});
}

void Shape::addFigure(Figure figure) {
    if (!figure.extent().isEmpty())
        _figures.push_back(std::move(figure));
}

Rect Shape::contentBounds(const Matrix& transform) const {
    Rect bounds;
    for (const Figure& figure : _figures)
        bounds = bounds.united(Matrix::rotation(figure.rotation).then(transform).applyToRect(figure.extent()));
    return bounds;
}

bool Shape::contentCovers(Point local) const {
    return std::ranges::any_of(_figures, [local](const Figure& figure) {
        // The point is turned back into the figure's level frame, where its rectangle is defined.
        const Point point = Matrix::rotation(-figure.rotation).apply(local);
        return figure.extent().contains(point) && figure.distanceTo(point) <= 0;
    });
}

void Shape::paintContent(DrawList& list, const DrawOptions& options) const {
    for (const Figure& figure : _figures)
        if (alphaOf(figure.color) > 0)
            list.push_back(figure.itemFor(options));
}

double Shape::Figure::distanceTo(Point point) const {
    // A corner cannot be rounder than half the shorter side.
    const double radius = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    const Point offset = point - rect.center();
    const double beyondX = std::abs(offset.x) - (rect.width / 2 - radius);
    const double beyondY = std::abs(offset.y) - (rect.height / 2 - radius);
    const bool isPastCorner = beyondX > 0 && beyondY > 0;
    const double toEdge = (isPastCorner ? std::hypot(beyondX, beyondY) : std::max(beyondX, beyondY)) - radius;
    // An outline is measured from its centre line: 5 units inside the edge, a stroke of 2 is still
    // 4 away.
    return thickness > 0 ? std::abs(toEdge) - thickness / 2 : toEdge;
}

Bitmap Shape::Figure::rasterise() const {
    const Rect area = extent().roundedOut();
    const Pixel solid = premultiply(color);
    Bitmap bitmap(area.width, area.height);
    auto pixel = bitmap.editPixels().begin();
    for (int row = 0; row < bitmap.height(); ++row) {
        for (int column = 0; column < bitmap.width(); ++column) {
            // Sampled at the pixel's centre, which softens the edge: a centre right on it gets
            // 0.5, one half a unit outside gets 0.
            const double coverage = 0.5 - distanceTo({area.x + column + 0.5, area.y + row + 0.5});
            *pixel++ = attenuate(solid, alphaOf(withAlpha(0, coverage)));
        }
    }
    return bitmap;
}

DrawItem Shape::Figure::itemFor(DrawOptions options) const {
    const Matrix turned = Matrix::rotation(rotation).then(options.matrix);
    // A plain upright rectangle stretches a single pixel to its size; rounding, a stroke or a
    // slant needs real pixels.
    if (cornerRadius <= 0 && thickness <= 0 && turned.isAxisAligned()) {
        if (!swatch)
            swatch.emplace(1, 1, color);
        options.matrix = Matrix{rect.width, 0, 0, rect.height, rect.x, rect.y}.then(turned);
        // The item points into the figure, so the figures must not change until the list is used.
        return {&*swatch, options};
    }
    if (!pixels)
        pixels = rasterise();
    options.matrix = Matrix::translation(extent().roundedOut().topLeft()).then(turned);
    return {&*pixels, options};
}

} // namespace platform
