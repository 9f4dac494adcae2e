#pragma once

#include "platform/scene/Container.h"
#include "platform/scene/Shape.h"
#include "platform/services/DialogLook.h"
#include "platform/text/TextFormat.h"

namespace platform {

/// The colours of what the platform shows.
namespace palette {
constexpr Rgb WHITE = 0xFFFFFF;
constexpr Rgb INK = 0x2E2552;
constexpr Rgb MIST = 0xEEEBF8;
constexpr Rgb VIOLET = 0x6244D8;
constexpr Rgb PINK = 0xF0629A;
constexpr Rgb GOLD = 0xFFD45C;
} // namespace palette

struct Lettering {
    double size;
    Rgb color = palette::WHITE;
    TextAlign align = TextAlign::Center;
};

/// A container laid out in the units of a 480 x 800 page and drawn in the screen's pixels, so that it is sharp at any
/// size. It has the dialog look of the moment it was made.
class Sheet : public Container {
public:
    static constexpr double PAGE_WIDTH = 480;
    static constexpr double PAGE_HEIGHT = 800;

    Sheet();

    const DialogLook& look() const { return _look; }
    double toPixels(double units) const { return units * _pixelsPerUnit; }
    Rect toPixels(const Rect& box) const;
    /// The whole screen, in units: larger than the page along one side, unless it has the page's shape.
    Rect screen() const;

    std::shared_ptr<Shape> addBox(const Rect& box, Argb color, double cornerRadius = 0);
    /// Wrapped, made smaller if it has to be, and centred in the box's height.
    NodePtr addText(const std::string& text, Lettering lettering, const Rect& box);
    /// As large as fits, centred.
    NodePtr addPicture(BitmapPtr bitmap, const Rect& box);
    /// A pill that dims under the finger. The action ends with this sheet's callbacks.
    std::shared_ptr<Sheet> addButton(const Rect& box, Argb color, std::function<void()> action);

    /// On whole pixels.
    void center(Node& child, const Rect& box) const;
    /// The size, in units, of a text wrapped to a width.
    Point measure(const std::string& text, Lettering lettering, double width) const;

private:
    TextFormat formatOf(Lettering lettering) const;

    DialogLook _look;
    double _pixelsPerUnit;
};

} // namespace platform
