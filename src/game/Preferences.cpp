/*
 * Carries the player's choices between the profile and the running game. The profile must be open
 * before any of these functions is called.
 */
#include "game/Preferences.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Registry.h"
#include "game/Skin.h"
#include "game/WorldBackground.h"
#include "kiln/sound/SoundManager.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace game {

void applyPreferences() {
    Assets::sfxGroup().setMute(player().isSoundOff);
    // The device's language is written into the profile but not saved here; it reaches the store
    // with the next save.
    if (player().locale == Player::NO_LOCALE)
        player().locale = Locale::languageOfDevice(runtime().services().device->languageCode());
    Locale::lang = player().locale;
    Skin::select(player().skin);
    updateWorldBackground();
}

void setLanguage(int language) {
    player().locale = Locale::lang = language;
    saveProfile();
}

void setSoundOn(bool isOn) {
    player().isSoundOff = !isOn;
    Assets::sfxGroup().setMute(!isOn);
    saveProfile();
}

void setColorBlind(bool isOn) {
    player().isColorBlind = isOn;
    saveProfile();
}

} // namespace game
