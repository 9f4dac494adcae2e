#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// A node drawn from simple figures. The pointer hits what they cover, even in a fully transparent colour.
class Shape : public Node {
public:
    /// A plain rectangle holds no pixels, however large: the cheap way to tint the whole stage.
    void fillRect(const Rect& rect, Argb color, double cornerRadius = 0);
    /// The stroke is centred on the rectangle's edge.
    void strokeRect(const Rect& rect, double thickness, Argb color, double cornerRadius = 0);
    void fillCircle(Point center, double radius, Argb color);
    void drawLine(Point from, Point to, double thickness, Argb color);
    void clear() { _figures.clear(); }

protected:
    Rect contentBounds(const Matrix& transform) const override;
    bool contentCovers(Point local) const override;
    void paintContent(DrawList& list, const DrawOptions& options) const override;

private:
    /// Every figure is a rounded rectangle, filled or outlined, and possibly turned about the shape's origin.
    struct Figure {
        Rect rect;
        Argb color;
        double cornerRadius = 0;
        /// 0 for a fill.
        double thickness = 0;
        double rotation = 0;
        /// Drawn when first shown.
        mutable std::optional<Bitmap> pixels;
        mutable std::optional<Bitmap> swatch;

        Rect extent() const { return rect.inflated(thickness / 2); }
        /// Negative inside.
        double distanceTo(Point point) const;
        Bitmap rasterise() const;
        DrawItem itemFor(DrawOptions options) const;
    };

    void addFigure(Figure figure);

    std::vector<Figure> _figures;
};

} // namespace platform
