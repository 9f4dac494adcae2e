#pragma once

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Preferences.h"
#include "game/Registry.h"
#include "game/Skin.h"
#include "platform/core/Json.h"
#include "support/Buttons.h"
#include "support/KilnTest.h"

#include <gmock/gmock.h>

/// A fixture for the game's pieces on their own: a new profile in English, the fonts and the sounds, an empty screen.
class GameTest : public KilnTest {
protected:
    explicit GameTest(platform::Size screenSize = {480, 800}, const platform::FileSet& assets = embeddedAssets())
        : KilnTest(screenSize, assets) {
        game::Assets::init();
        game::Registry::openProfile();
        game::applyPreferences();
        runtime.audio().soundStarted.connect(owner,
                                             [this](const std::string& name, double) { sounds.push_back(name); });
    }

    ~GameTest() override {
        game::Registry::reset();
        game::Skin::select(0);
        game::Locale::lang = game::Locale::UNCHOSEN;
    }

    void tapButton(const std::string& labelOrArt, std::size_t index = 0) { tap(positionOfButton(labelOrArt, index)); }

    /// A field of the profile, as a next run would find it.
    platform::Json saved(const std::string& field) const {
        return recorders.storage->store("Dorv").saved().at("player0").at(field);
    }

    /// The names of those played so far.
    std::vector<std::string> sounds;
};
