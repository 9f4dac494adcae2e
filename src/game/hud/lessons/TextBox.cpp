/*
 * Builds the note once, with an empty text and a transparent box, and then lets each call swap the
 * words and restart both fades.
 */
#include "game/hud/lessons/TextBox.h"

#include "game/hud/kit/Fades.h"
#include "game/hud/kit/Pictures.h"

namespace game {
namespace {

/// The box is light in every theme.
constexpr Rgb TEXT_COLOR = 0x000000;
constexpr Point TEXT_MARGIN = {10, 6};

} // namespace

TextBox::TextBox() : _box(addPicture(*this, "BGTextTuto")), _faceCenter(faceOf(*_box->bitmap).center()) {
    // The margin counts on both sides: a box of 300 by 100 units leaves 280 by 88.
    const Point room = Point{inUnits(_box->width()), inUnits(_box->height())} - TEXT_MARGIN * 2;
    _text = addText(*this, "", {.color = TEXT_COLOR, .width = room.x, .height = room.y});
    centerOn(*_text, _faceCenter);
    _box->alpha = 0;
    setInteractive(false);
}

void TextBox::say(std::string text, Delays delays) {
    _text->setText(std::move(text));
    // Centred anew for each text, since the ink depends on the words.
    centerInkOn(*_text, _faceCenter);
    fadeIn(*_box, delays.box);
    fadeIn(*_text, delays.text);
}

} // namespace game
