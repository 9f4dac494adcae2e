/*
 * Registers the fonts and sounds under the names by which the game asks for them, and plays the
 * sounds through one shared group. Assets::init needs a current runtime, whose files it reads, and
 * has to run before a font or sound is used by name.
 */
#include "game/Assets.h"

#include "kiln/sound/SoundManager.h"
#include "platform/Runtime.h"

#include <array>

namespace game {
namespace {

// A new sound needs its name here and a file at the path that fileOfSound makes from it.
constexpr std::array SOUND_NAMES = {"sndUIBtnClick", "sndUIBtnClickSoft", "sndUIBack", "sndUIReturnHome", "sndCombo4",
                                    "sndSuperCombo", "sndCoinsLong",      "sndTile0",  "sndTile0b",       "sndTile0c",
                                    "sndTile1",      "sndTile1b",         "sndTile1c", "sndTile2",        "sndTile2b",
                                    "sndTile2c",     "sndTile3",          "sndTile3b", "sndTile3c",       "sndTile4",
                                    "sndTile4b",     "sndTile4c",         "sndGSStar", "sndStarsWin",     "sndLock",
                                    "sndTimeLimit",  "sndLose",           "sndWin",    "sndBuy"};

std::string fileOfSound(const std::string& name) {
    // Only the first letter changes: "sndTile0" leads to "sounds/SndTile0.wav". The exception,
    // "sndSuperCombo", loses its whole prefix and leads to "sounds/SuperCombo.wav".
    return "sounds/" + (name == "sndSuperCombo" ? "SuperCombo" : "S" + name.substr(1)) + ".wav";
}

} // namespace

void Assets::init() {
    const FileSet& files = runtime().assets();
    FontLibrary& fonts = runtime().fonts();
    fonts.registerFont(Station, files.read("fonts/dosis"));
    fonts.registerFont(Monof, files.read("fonts/quicksand"));
    // Its line box is that of a face made for taller scripts as well, with far more room above Latin letters than
    // below.
    fonts.registerFont(PixelFont, files.read("fonts/pixel"), {.isAlwaysBold = true, .hasMisleadingLineBox = true});
    for (const char* name : SOUND_NAMES)
        sfxGroup().addSound(name, files.read(fileOfSound(name)));
}

SoundManager& Assets::sfxGroup() {
    return SoundHub.group("SFX");
}

// The view owns no text, so it must not be kept longer than the assets of the runtime.
std::string_view Assets::CsvLevels() {
    return runtime().assets().read(LEVELS_FILE);
}

void playSound(const std::string& name, double volume) {
    Assets::sfxGroup().play(name, volume);
}

void playSoundFx(const std::string& name, double volume) {
    Assets::sfxGroup().playFx(name, volume);
}

} // namespace game
