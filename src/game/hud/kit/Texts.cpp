#include "game/hud/kit/Texts.h"

#include "game/Skin.h"
#include "kiln/core/KlnCore.h"

#include <cmath>

namespace game {
namespace {

constexpr double ICON_GUTTER = 5;

/// In text sizes. The margins count both sides together, and so does the rim.
constexpr Point PLATE_MARGIN = {1.5, 0.9};
constexpr double PLATE_RADIUS = 1.6;
/// Sets a plate off from the clouds.
constexpr double RIM = 6;
constexpr double RIM_ALPHA = 0.35;

constexpr double SENTENCE_SIZE = 24;
constexpr double PIXEL_SENTENCE_SIZE = 20;

} // namespace

TextOptions TextStyle::options() const {
    return {.font = Skin::theme().font,
            .size = size,
            .color = color.value_or(Skin::theme().fColor),
            .bold = bold,
            .width = static_cast<int>(std::lround(scaled(width))),
            .height = static_cast<int>(std::lround(scaled(height))),
            .hAlign = hAlign,
            .vAlign = vAlign,
            .fixedWidth = true,
            .fixedHeight = true,
            .isFramed = isFramed};
}

std::shared_ptr<KlnText> makeText(std::string text, const TextStyle& style) {
    return std::make_shared<KlnText>(std::move(text), style.options());
}

std::shared_ptr<KlnText> addText(Container& parent, std::string text, const TextStyle& style, Point position) {
    auto label = parent.addChild(makeText(std::move(text), style));
    label->setPosition(scaled(position));
    return label;
}

std::shared_ptr<KlnText> addPlatedText(Container& parent, std::string text, TextStyle style, Point position) {
    style.color = SLATE;
    auto label = addText(parent, std::move(text), style, position);
    const Point margin = PLATE_MARGIN * style.size;
    // Square in the pixel themes, whose every other plate is.
    const double radius = Skin::theme().isPixelArt ? 0 : PLATE_RADIUS * style.size;
    label->addBackground(margin.x, margin.y, radius);
    label->addBackground(margin.x + RIM, margin.y + RIM, radius > 0 ? radius + RIM : 0, SLATE, RIM_ALPHA);
    return label;
}

void centerInkOn(KlnText& text, Point center) {
    const Rect ink = text.matrix().applyToRect(text.inkBounds());
    const Point middle = ink.isEmpty() ? text.bounds().center() : ink.center();
    text.setPosition(text.position() + center - middle);
}

double sentenceTextSize() {
    return sizeForFace(SENTENCE_SIZE, PIXEL_SENTENCE_SIZE);
}

double sizeForFace(double size, double pixelSize) {
    return Skin::theme().isPixelArt ? pixelSize : size;
}

BitmapPtr textWithIcon(const std::string& text, const BitmapPtr& icon, const TextStyle& style) {
    KlnString line({makeText(text, style), icon}, {.gutter = ICON_GUTTER});
    // An icon taller than the text sticks out above the line's origin, where it would be cut off.
    const double overhang = -line.localBounds().y;
    for (const NodePtr& piece : line.children())
        piece->y += overhang;
    return line.getBmp();
}

} // namespace game
