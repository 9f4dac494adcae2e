#include "game/screens/Routes.h"

#include "game/Registry.h"
#include "game/WorldBackground.h"
#include "game/hud/Lives.h"
#include "game/meta/LevelTable.h"
#include "game/screens/levels/LevelScreen.h"
#include "game/screens/tutos/FirstLessons.h"

// Until the map and the result screens exist, every way out leads to the furthest open level.
namespace game {

void goToLevel(int iLevel) {
    goTo<LevelScreen>(iLevel, missionOf(*Registry::csvLevels, iLevel));
}

void goToWorld() {
    updateWorldBackground();
    goToLevel(player().lastUnlockedLevel);
}

void goToLessons() {
    goTo<TutoScreen0>();
}

void goToLevelResult(const LevelOutcome& outcome) {
    if (outcome.isMissionSuccess) {
        player().recordWin(outcome.iLevel, outcome.nbStars);
        saveProfile();
    } else {
        Lives::loseLife();
    }
    goToWorld();
}

void goToGameResult(int /*score*/, GameType /*gameType*/) {
    goToWorld();
}

} // namespace game
