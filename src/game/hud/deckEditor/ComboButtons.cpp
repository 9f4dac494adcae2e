/*
 * Builds the square buttons of the deck editor: slots that hold a combo and can wobble, and
 * buttons to pick a combo from. Both get their combo picture and press offset from addCombo, and
 * centerInRow gives their places in a row.
 */
#include "game/hud/deckEditor/ComboButtons.h"

#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

/// As far as the face sinks.
constexpr int PRESS_OFFSET = 4;
constexpr double WOBBLE_DEGREES = 4;
constexpr double WOBBLE_SECONDS = 0.2;

void addCombo(KlnButton& button, int combo) {
    button.setOffsets(0, PRESS_OFFSET);
    if (combo != NO_COMBO)
        button.addImage(themedArt("Combo" + std::to_string(combo)), KlnButton::ALL);
}

} // namespace

SlotButton::SlotButton(int combo)
    : KlnButton(themedArt("BtnSquareBlue"), themedArt("BtnSquareBlue", game::Look::Down),
                themedArt("BtnSquareBlue", game::Look::Down)),
      _combo(combo), _helpIcon(std::make_shared<Picture>(themedArt("HelpIcon"))) {
    addCombo(*this, combo);
    // A member of its own, so that setWobbling can hide it; it is tied to the up state alone.
    addDisplayObject(_helpIcon, UPSTATE);
    centerPivot();
}

void SlotButton::setWobbling(bool isWobbling) {
    // The wobble repeats forever, so it must be stopped before the rotation is reset. A new one
    // starts at -4 degrees and swings to 4 and back.
    stopTweens(*this);
    _helpIcon->isVisible = !isWobbling;
    rotation = isWobbling ? -WOBBLE_DEGREES : 0;
    if (isWobbling)
        tween(*this, WOBBLE_SECONDS).to(Property::Rotation, WOBBLE_DEGREES).yoyo(Tween::FOREVER);
}

ButtonPtr makeComboButton(int combo) {
    // For a combo outside hasCombo, at() throws.
    const char* symbol = player().hasCombo.at(combo) ? "BtnSquareBlueHelp" : "BtnSquareGoldHelp";
    auto button = std::make_shared<KlnButton>(themedArt(symbol), themedArt(symbol, Look::Down),
                                              themedArt("BtnSquareGrey", Look::Down));
    addCombo(*button, combo);
    // The combo covers a corner of the art's own badge.
    button->addImage(themedArt("HelpIcon"), KlnButton::BOTH);
    return button;
}

double centerInRow(const Node& button, int place, int nbPlaces, double gutter) {
    // Of four places, the first lies 1.5 steps left of 0 and the last 1.5 right; of three, the
    // middle one is at 0. Dividing by 2.0 keeps the half step.
    return (place - (nbPlaces - 1) / 2.0) * (button.localBounds().width + scaled(gutter));
}

} // namespace game
