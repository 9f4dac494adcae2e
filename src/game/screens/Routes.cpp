#include "game/screens/Routes.h"

#include "game/Registry.h"
#include "game/meta/LevelTable.h"
#include "game/screens/levels/LevelScreen.h"
#include "game/screens/levels/ResultLevelScreen.h"
#include "game/screens/levels/WorldScreen.h"
#include "game/screens/tutos/FirstLessons.h"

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

void goToGameResult(int score, GameType gameType) {
    goTo<ResultScreen>(score, gameType);
}

void goToGameMode(GameType gameType) {
    goTo<GameScreen>(gameType);
}

void goToTimedMode() {
    goToGameMode(GameType::Chrono);
}

void goToShop(std::optional<int> /*iLevel*/) {
    goToWorld();
}

} // namespace game
