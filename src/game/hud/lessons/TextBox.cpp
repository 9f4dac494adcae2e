#include "game/hud/lessons/TextBox.h"

#include "game/hud/kit/Fades.h"
#include "game/hud/kit/Pictures.h"

namespace game {
namespace {

/// The box is light in every theme.
constexpr Rgb TEXT_COLOR = 0x000000;
constexpr Point TEXT_MARGIN = {10, 6};

} // namespace

TextBox::TextBox() : _box(addPicture(*this, "BGTextTuto")) {
    const Point room = Point{inUnits(_box->width()), inUnits(_box->height())} - TEXT_MARGIN * 2;
    _text = addText(*this, "", {.color = TEXT_COLOR, .width = room.x, .height = room.y, .isFramed = true});
    // On the box's face, which the band along its bottom leaves higher than its middle.
    centerOn(*_text, faceOf(*_box->bitmap).center());
    _box->alpha = 0;
    setInteractive(false);
}

void TextBox::say(std::string text, Delays delays) {
    _text->setText(std::move(text));
    fadeIn(*_box, delays.box);
    fadeIn(*_text, delays.text);
}

} // namespace game
