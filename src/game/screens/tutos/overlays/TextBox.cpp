/*
 * A text on a picture, faded in separately, that lets presses through.
 */
#include "game/screens/tutos/overlays/TextBox.h"

#include "game/hud/kit/Pictures.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double FADE_SECONDS = 0.5;
/// The box is light in every theme.
constexpr Rgb TEXT_COLOR = 0x000000;
constexpr Point TEXT_MARGIN = {10, 6};

} // namespace

TextBox::TextBox() : _box(addPicture(*this, "BGTextTuto")) {
    // The margin counts on both sides: a box of 300 by 80 leaves 280 by 68.
    const Point room = Point{inUnits(_box->width()), inUnits(_box->height())} - TEXT_MARGIN * 2;
    _text = addText(*this, "", {.color = TEXT_COLOR, .width = room.x, .height = room.y}, TEXT_MARGIN);
    _box->alpha = 0;
    setInteractive(false);
}

void TextBox::say(std::string text, Delays delays) {
    _text->setText(std::move(text));
    fadeInAfter(*_box, delays.box);
    fadeInAfter(*_text, delays.text);
}

void fadeInAfter(Node& piece, double delay) {
    // An earlier fade would otherwise go on changing the alpha.
    stopTweens(piece);
    piece.alpha = 0;
    tween(piece, FADE_SECONDS).delay(delay).fadeTo(1);
}

} // namespace game
