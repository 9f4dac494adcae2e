/*
 * Enters a finished game into the profile, as best score and coins, and returns the figures from
 * before and after as one record.
 */
#include "game/meta/GameOutcome.h"

#include "game/Registry.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

constexpr int POINTS_PER_COIN = 1000;

} // namespace

GameOutcome countGame(int score, GameType gameType) {
    // The balance is copied here, before the coins are added below.
    const GameOutcome outcome = {.score = score,
                                 .gameType = gameType,
                                 .isNewHighScore = raiseHighestScore(score),
                                 .coinsBefore = player().totalCoins};
    // The division drops the remainder: 2999 points pay 2 coins.
    player().totalCoins = KlnU::addCapped(outcome.coinsBefore, score / POINTS_PER_COIN);
    return outcome;
}

bool raiseHighestScore(int score) {
    // Equalling the best score is not a new one.
    if (score <= player().highestScore)
        return false;
    player().highestScore = score;
    return true;
}

} // namespace game
