#pragma once

#include "game/Game.h"
#include "game/meta/GameOutcome.h"

#include <optional>

/// The roads that several screens take. Going through them keeps a screen from including those that it leads to.
namespace game {

struct LevelOutcome {
    int score = 0;
    bool isMissionSuccess = false;
    int iLevel = 0;
    /// False when it was the time that ran out.
    bool isOutOfMoves = true;
    int nbStars = 0;
};

/// Starts a level of the table, on its briefing.
void goToLevel(int iLevel);
void goToWorld();
/// The first of the lessons for new players.
void goToLessons();
/// This is where a win unlocks the next level and a failure costs a life.
void goToLevelResult(const LevelOutcome& outcome);
void goToGameResult(const GameOutcome& outcome);
void goToGameMode(GameType gameType);
/// The first time, by way of its introduction.
void goToTimedMode();
/// Opened from a level, the shop has a button back to it.
void goToShop(std::optional<int> iLevel = std::nullopt);

} // namespace game
