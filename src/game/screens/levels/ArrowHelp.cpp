/*
 * Places an arrow by the board's corner and a text under the board, both from the rectangle given
 * at construction, so a board that moves needs a new hint.
 */
#include "game/screens/levels/ArrowHelp.h"

#include "game/Locale.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Texts.h"

namespace game {
namespace {

/// From the board's bottom right corner.
constexpr Point ARROW_OFFSET = {-30, -30};
constexpr double TEXT_GAP = 4;
constexpr TextStyle TEXT_STYLE = {.size = 18, .width = 240, .height = 75};

} // namespace

ArrowHelp::ArrowHelp(const Rect& boardArea) {
    setInteractive(false);
    // The area is in pixels already, so only the offset is scaled.
    addPicture(*this, "Arrow")->setPosition(Point{boardArea.right(), boardArea.bottom()} + scaled(ARROW_OFFSET));

    const auto text = addPlatedText(*this, Locale::text(TUTO_ARROW), TEXT_STYLE);
    text->setPosition({boardArea.center().x - scaled(TEXT_STYLE.width) / 2, boardArea.bottom() + scaled(TEXT_GAP)});
}

} // namespace game
