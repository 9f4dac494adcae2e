#pragma once

#include "game/Game.h"

#include <string>
#include <string_view>

namespace kiln {
class SoundManager;
}

namespace game {

/// What the game carries besides its code and its art: fonts, sounds and the level table.
class Assets {
public:
    // The names under which the fonts are registered.
    static constexpr const char* Monof = "_Monof";
    static constexpr const char* Station = "_Station";
    static constexpr const char* PixelFont = "_Pixel";

    static constexpr const char* LEVELS_FILE = "levels.tsv";

    Assets() = delete;

    /// Registers the fonts and the sounds with the current runtime.
    static void init();

    /// The sound group "SFX".
    static SoundManager& sfxGroup();
    /// The text of the level table.
    static std::string_view CsvLevels();
};

/// Plays a sound of the game, cutting short an earlier play of the same sound.
void playSound(const std::string& name, double volume = 1);
/// The same, over any earlier plays.
void playSoundFx(const std::string& name, double volume = 1);

} // namespace game
