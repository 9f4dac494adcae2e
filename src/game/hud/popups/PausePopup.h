#pragma once

#include "game/TextKey.h"
#include "game/hud/popups/DorvPopup.h"

namespace game {

struct PauseActions {
    /// Without it there is no Retry button.
    std::function<void()> onRestartCB;
    std::function<void()> onHomeClickCB;
    /// For the cross and for a tap outside the panel. Without it there is no cross.
    std::function<void()> onResumeClickCB;
    /// The profile's colour-blind mode has just changed, and the board must be drawn again.
    std::function<void()> onColorBlindCB;
};

/// The pause dialog, with the sound and colour-blind switches. Nothing in it closes it: its screen hides and shows it.
class PausePopup : public DorvPopup {
public:
    /// In a level, it is titled with the level's number.
    explicit PausePopup(const PauseActions& actions, std::optional<int> iLevel = std::nullopt);

private:
    void addSwitch(TextKey label, std::string_view symbol, bool isOn, ButtonPosition side,
                   std::function<void(bool)> onToggle);
    void addWayOut(TextKey label, std::function<void()> callBack, ButtonPosition position, int shift);
};

} // namespace game
