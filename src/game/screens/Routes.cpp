/*
 * Turns each route into a goTo call with the destination's type and arguments; only the timed mode
 * chooses its destination, from a flag in the profile.
 */
#include "game/screens/Routes.h"

#include "game/Registry.h"
#include "game/meta/LevelTable.h"
#include "game/screens/ComboScreen.h"
#include "game/screens/levels/LevelScreen.h"
#include "game/screens/levels/ResultLevelScreen.h"
#include "game/screens/levels/WorldScreen.h"
#include "game/screens/tutos/FirstLessons.h"
#include "game/screens/tutos/Introductions.h"

namespace game {

void goToLevel(int iLevel) {
    goTo<LevelScreen>(iLevel, missionOf(*Registry::csvLevels, iLevel));
}

void goToWorld() {
    goTo<WorldScreen>();
}

void goToLessons() {
    goTo<TutoScreen0>();
}

void goToLevelResult(const LevelOutcome& outcome) {
    goTo<ResultLevelScreen>(outcome);
}

void goToGameResult(const GameOutcome& outcome) {
    goTo<ResultScreen>(outcome);
}

void goToGameMode(GameType gameType) {
    goTo<GameScreen>(gameType);
}

void goToTimedMode() {
    // The flag is set as the introduction opens, not when it is finished, so a player who leaves
    // it halfway goes straight to the timed game next time.
    if (player().hasSeenTutoTime) {
        goToGameMode(GameType::Chrono);
        return;
    }
    goTo<TutoTimeScreen>();
    player().hasSeenTutoTime = true;
    saveProfile();
}

void goToShop(std::optional<int> iLevel) {
    goTo<ComboScreen>(ComboScreen::THEMES_PAGE, iLevel);
}

} // namespace game
