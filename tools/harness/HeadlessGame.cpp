/*
 * Puts the game together on a virtual clock and acts on it from code. The constructor installs the
 * services and starts the game, wait runs its frames, tap feeds the pointer, and set edits the
 * profile and saves it.
 */
#include "harness/HeadlessGame.h"

#include "EmbeddedAssets.h"
#include "game/Assets.h"
#include "game/Preferences.h"
#include "game/Registry.h"
#include "game/meta/ProfileRepair.h"
#include "kiln/core/KlnCore.h"
#include "kiln/save/KlnSave.h"

#include <cmath>

namespace harness {

using namespace game;

// _runtime is built from _assets and _clock, so the class must go on declaring those two before
// it.
HeadlessGame::HeadlessGame(const std::filesystem::path& dataFolder, const GameOptions& options)
    : _assets(embeddedAssets()), _dataFolder(dataFolder), _runtime(_assets, options.size, _clock, options.seed) {
    if (options.levels)
        _assets.add(Assets::LEVELS_FILE, *options.levels);
    _runtime.install(
        makeHeadlessServices(_recorders, _dataFolder, {options.languageCode, options.hasAds, options.disk}));
    // Connected before the game starts, so that its first sounds are logged too. Sounds started at
    // volume 0 are left out.
    _runtime.audio().soundStarted.connect(_listeners, [this](const std::string& name, double volume) {
        if (volume > 0)
            _recorders.events->add({EventKind::Sound, name});
    });
    _game.emplace();
    _runtime.step();
}

void HeadlessGame::wait(double seconds) {
    // Rounds to whole frames, so a wait of less than half a frame runs none.
    for (auto nbFrames = std::llround(seconds * FRAMES_PER_SECOND); nbFrames > 0 && !_runtime.hasExited(); --nbFrames)
        _runtime.step();
}

void HeadlessGame::tap(Point position) {
    _runtime.pointer().press(position);
    _runtime.pointer().release();
}

void HeadlessGame::set(const std::string& path, const Json& value) {
    player().set(path, value);
    if (path == "skin" || path == "locale" || path == "isSoundOff") {
        // The repair comes before the save, so the store receives the repaired profile.
        repairProfile(player(), Registry::nbLevels);
        applyPreferences();
    }
    if (!saveProfile())
        throw std::runtime_error("The profile was changed but not saved: " + KlnCore::localSave->lastFailure());
}

} // namespace harness
