/*
 * Assembles the pause dialog from the callbacks that it is given: two switches for the player's
 * settings, then the ways out. Which callbacks are set decides which buttons exist and where they
 * stand.
 */
#include "game/hud/popups/PausePopup.h"

#include "game/Locale.h"
#include "game/Preferences.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/core/Callbacks.h"

namespace game {
namespace {

// From the panel's centre.
constexpr double LABEL_CENTER_Y = -52;
constexpr double SWITCH_Y = -28;

/// Narrow enough to leave a gap between the two labels, and between each and the panel's edge, in the wide pixel face.
const TextStyle LABEL_STYLE = {.size = 18, .width = 150, .height = 30};
/// Draws Give up and Retry towards each other.
constexpr int BUTTON_SHIFT = 20;

} // namespace

PausePopup::PausePopup(const PauseActions& actions, std::optional<int> iLevel) : DorvPopup("PopupGraph") {
    addTitle(iLevel ? levelTitle(*iLevel) : Locale::text(PAUSE_TITLE));
    // The profile records that the sound is off, hence the negation: the switch starts on when
    // isSoundOff is false.
    addSwitch(OPTIONS_SOUND, "BtnSound", !player().isSoundOff, BOTTOM_LEFT, setSoundOn);
    addSwitch(OPTIONS_DALTO, "BtnOnOff", player().isColorBlind, BOTTOM_RIGHT,
              [onColorBlindCB = actions.onColorBlindCB](bool isOn) {
                  // The mode changes before the callback runs, so that a board redrawn there
                  // already reads the new one.
                  setColorBlind(isOn);
                  callIfSet(onColorBlindCB);
              });

    // Give up takes the centre when there is no Retry to share the row with.
    addWayOut(GIVE_UP, actions.onHomeClickCB, actions.onRestartCB ? BOTTOM_LEFT : BOTTOM_CENTER, BUTTON_SHIFT);
    if (actions.onRestartCB)
        addWayOut(RETRY, actions.onRestartCB, BOTTOM_RIGHT, -BUTTON_SHIFT);
    if (actions.onResumeClickCB)
        addCloseButton(actions.onResumeClickCB, {.sound = "sndUIBack"});
    addCBForOutsideClick(actions.onResumeClickCB);
}

void PausePopup::addSwitch(TextKey label, std::string_view symbol, bool isOn, ButtonPosition side,
                           std::function<void(bool)> onToggle) {
    // The side gives the switch its horizontal place; its height is then replaced, and the label
    // is centred over wherever the switch ended up.
    const ButtonPtr toggle = addButton(toggleButton(symbol, isOn, /*scale=*/1, *this, std::move(onToggle)), {}, side);
    toggle->y = scaled(SWITCH_Y);
    centerOn(*addChild(makeText(Locale::text(label), LABEL_STYLE)),
             {toggle->bounds().center().x, scaled(LABEL_CENTER_Y)});
}

void PausePopup::addWayOut(TextKey label, std::function<void()> callBack, ButtonPosition position, int shift) {
    // Added without a position, because the shift is applied by positionButton.
    const ButtonPtr button = addButton(labelledButton("BtnMedBlue", Locale::text(label), 22), std::move(callBack), NONE,
                                       {.sound = "sndUIBtnClickSoft"});
    positionButton(*button, position, shift);
}

} // namespace game
