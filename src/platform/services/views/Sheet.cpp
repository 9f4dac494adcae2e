/*
 * Lays out boxes, text, pictures and buttons given in page units and adds them as children in
 * screen pixels. The constructor takes one scale, the smaller of the two stage-to-page ratios, so
 * that the whole page fits: a 960 x 1280 stage gives min(2, 1.6) = 1.6. Boxes, letter sizes and
 * wrap widths are multiplied by it on the way in; screen and measure divide by it on the way out.
 */
#include "platform/services/views/Sheet.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/Label.h"

#include <cmath>

namespace platform {
namespace {

constexpr double SMALLEST_TEXT = 8;
constexpr double PRESSED_BRIGHTNESS = 0.85;

class SheetButton : public Sheet {
protected:
    void setPressed(bool isPressed) override {
        colorTransform = ColorTransform::brightness(isPressed ? PRESSED_BRIGHTNESS : 1);
    }
};

} // namespace

Sheet::Sheet()
    : _look(runtime().services().dialogLook()),
      _pixelsPerUnit(
          std::min(runtime().stage().stageWidth() / PAGE_WIDTH, runtime().stage().stageHeight() / PAGE_HEIGHT)) {}

Rect Sheet::toPixels(const Rect& box) const {
    return Matrix::scaling(_pixelsPerUnit, _pixelsPerUnit).applyToRect(box);
}

Rect Sheet::screen() const {
    const Size size = runtime().stage().size();
    return {0, 0, size.width / _pixelsPerUnit, size.height / _pixelsPerUnit};
}

std::shared_ptr<Shape> Sheet::addBox(const Rect& box, Argb color, double cornerRadius) {
    auto shape = add<Shape>();
    shape->fillRect(toPixels(box), color, toPixels(cornerRadius));
    return shape;
}

NodePtr Sheet::addText(const std::string& text, Lettering lettering, const Rect& box) {
    const auto fits = [&box](Point size) { return size.x <= box.width && size.y <= box.height; };
    // The text is wrapped anew at each size, since smaller letters may need fewer lines. A size of
    // 10 goes through 9 to 8 and stays there, whether or not that fits.
    while (lettering.size > SMALLEST_TEXT && !fits(measure(text, lettering, box.width)))
        --lettering.size;
    const auto label = add<Label>(text, formatOf(lettering), toPixels(box.width));
    center(*label, box);
    // The vertical centring is kept; only x moves to the box's edge.
    if (lettering.align == TextAlign::Left)
        label->x = std::round(toPixels(box.x));
    return label;
}

NodePtr Sheet::addPicture(BitmapPtr bitmap, const Rect& box) {
    const auto picture = add<Picture>(std::move(bitmap));
    // The smaller ratio keeps the proportions: a 200 x 100 picture in a 100 x 100 box gets 0.5 and
    // covers 100 x 50 units.
    picture->setScale(toPixels(std::min(box.width / picture->width(), box.height / picture->height())));
    center(*picture, box);
    return picture;
}

std::shared_ptr<Sheet> Sheet::addButton(const Rect& box, Argb color, std::function<void()> action) {
    const auto button = add<SheetButton>();
    button->addBox(box, color, box.height / 2);
    button->on(EventType::Click, *this, std::move(action));
    return button;
}

void Sheet::center(Node& child, const Rect& box) const {
    // Shifts the child by the distance between the two centres, so that bounds which do not start
    // at its origin are centred too.
    const Point position = child.position() + toPixels(box).center() - child.bounds().center();
    child.setPosition({std::round(position.x), std::round(position.y)});
}

Point Sheet::measure(const std::string& text, Lettering lettering, double width) const {
    const TextLayout layout(runtime().fonts(), text, formatOf(lettering), toPixels(width));
    return {layout.width() / _pixelsPerUnit, layout.height() / _pixelsPerUnit};
}

TextFormat Sheet::formatOf(Lettering lettering) const {
    return {{.name = _look.fontName, .size = toPixels(lettering.size)}, lettering.color, lettering.align};
}

} // namespace platform
