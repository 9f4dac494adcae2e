#pragma once

#include "game/Game.h"
#include "kiln/ui/KlnButton.h"

namespace game {

/// Between two square buttons of the deck editor, in reference units.
constexpr double DECK_H_GUTTER = 10;

/// One slot of the deck, its origin at its centre. Disabled, it looks pressed and has no help icon.
class SlotButton : public KlnButton {
public:
    /// NO_COMBO leaves it blank.
    explicit SlotButton(int combo);

    int combo() const { return _combo; }
    /// A slot wobbles, without its help icon, while it asks to be chosen.
    void setWobbling(bool isWobbling);

private:
    int _combo;
    std::shared_ptr<Picture> _helpIcon;
};

/// A combo to pick from: blue when the player owns it, gold otherwise, and grey while disabled.
ButtonPtr makeComboButton(int combo);

/// The x of a place in a row of such buttons that is centred on 0, in pixels: that of the button's centre.
double centerInRow(const Node& button, int place, int nbPlaces, double gutter = DECK_H_GUTTER);

} // namespace game
