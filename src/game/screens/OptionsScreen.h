#pragma once

#include "game/TextKey.h"
#include "game/hud/kit/Buttons.h"
#include "game/screens/DorvScreen.h"

namespace game {

/// The settings. Each change is saved as it is made.
class OptionsScreen : public DorvScreen {
private:
    void initialize() override;
    /// A caption on a white plate with its control under it, both centred.
    void addSetting(TextKey caption, double top, const ButtonPtr& control);
    void addSwitch(TextKey caption, double top, bool isOn, void (*apply)(bool));
    void addLanguageButton();
    void addLink(TextKey label, double centerX, std::function<void()> action);
    void addHomeButton();
};

} // namespace game
