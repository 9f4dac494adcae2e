#pragma once

#include "game/Game.h"

namespace game {

/// Makes the sound, the language and the theme follow the profile. A profile without a language takes the device's.
void applyPreferences();

/// These change the profile and save it.
void setLanguage(int language);
void setSoundOn(bool isOn);
void setColorBlind(bool isOn);

} // namespace game
