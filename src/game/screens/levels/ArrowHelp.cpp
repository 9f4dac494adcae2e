#include "game/screens/levels/ArrowHelp.h"

#include "game/Locale.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Texts.h"

namespace game {
namespace {

/// From the board's bottom right corner.
constexpr Point ARROW_OFFSET = {-30, -30};
constexpr double TEXT_GAP = 4;
constexpr double PLATE_MARGIN = 20;
constexpr double PLATE_RADIUS = 20;

} // namespace

ArrowHelp::ArrowHelp(const Rect& boardArea) {
    setInteractive(false);
    addPicture(*this, "Arrow")->setPosition(Point{boardArea.right(), boardArea.bottom()} + scaled(ARROW_OFFSET));

    const auto text =
        addText(*this, Locale::text(TUTO_ARROW), {.size = 18, .color = SLATE, .width = 200, .height = 75});
    centerOnX(*text, boardArea.center().x);
    text->y = boardArea.bottom() + scaled(TEXT_GAP);
    text->addBackground(PLATE_MARGIN, PLATE_MARGIN, PLATE_RADIUS);
}

} // namespace game
