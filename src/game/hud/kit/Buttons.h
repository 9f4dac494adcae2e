#pragma once

#include "game/Skin.h"
#include "game/hud/kit/Texts.h"
#include "kiln/ui/KlnButton.h"

namespace game {

struct ButtonStyle {
    double scale = 1;
    /// How far what is added to the button sinks with its face, in reference units.
    int pressOffset = 5;
    /// Only matters for art that has all three looks.
    Look pressedLook = Look::Disabled;
};

/// A bare button in the current theme. Disabled, it looks pressed, unless its art has a look for that.
ButtonPtr makeButton(std::string_view symbol, const ButtonStyle& style = {});

/// A white label, edged above with the button's own shade, and shrunk if it would not fit. `indent` keeps that many
/// units free on the left, for an icon.
void addLabel(KlnButton& button, const std::string& text, double size, double indent = 0);
ButtonPtr labelledButton(std::string_view symbol, const std::string& text, double size, const ButtonStyle& style = {});

/// The button that starts a rewarded video, labelled right of its icon.
ButtonPtr videoButton(const std::string& text, double size);

/// A gold button that shows a price and a coin.
ButtonPtr priceButton(std::string_view symbol, int price, double size, double coinScale = 1,
                      const ButtonStyle& style = {});
/// Replaces what a button shows with a price and a coin, as on a price button.
void showPrice(KlnButton& button, int price, double size, double coinScale = 1);

/// `onToggle` is told the state that the button shows after each press.
ButtonPtr toggleButton(std::string_view symbol, bool isOn, double scale, Owner& owner,
                       std::function<void(bool)> onToggle);

/// Puts a button at a position in reference units. Its click plays the sound, if there is one, then runs the action.
ButtonPtr addButton(Container& parent, ButtonPtr button, Point position, std::function<void()> action);
ButtonPtr addButton(Container& parent, ButtonPtr button, Point position, std::string sound,
                    std::function<void()> action);

} // namespace game
