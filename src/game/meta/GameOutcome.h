#pragma once

#include "game/meta/GameType.h"

namespace game {

/// A score-attack game that has been counted: its score may have become the best one, and it has paid a coin for every
/// thousand points.
struct GameOutcome {
    int score = 0;
    GameType gameType = GameType::Moves;
    /// The score beat the best one before it.
    bool isNewHighScore = false;
    /// The balance before its coins.
    int coinsBefore = 0;
};

/// Counts a game once it has ended, before anything else can happen to it. The caller saves.
GameOutcome countGame(int score, GameType gameType);

/// Keeps the better of the best score and this one. Returns whether it was better.
bool raiseHighestScore(int score);

} // namespace game
