/*
 * Binds the player's fields to the names they are saved under, and keeps the rules for level
 * states, stars and boosters. `levelStates` holds a key for each level that the table has. Lookups
 * and changes here never add one, which is how recordWin can tell whether there is a next level.
 */
#include "game/meta/Player.h"

#include "kiln/utils/KlnU.h"

#include <algorithm>

namespace game {

Player::Player(std::string name) : KlnSaveProfile(std::move(name)) {
    // These strings are the keys of the stored record. A field may be renamed freely, but under a
    // changed string the value saved earlier is no longer found.
    bindFields({
        {"playerID", playerID},
        {"locale", locale},
        {"isSoundOff", isSoundOff},
        {"isColorBlind", isColorBlind},
        {"skin", skin},
        {"totalCoins", totalCoins},
        {"nbBoosterLine", nbBoosterLine},
        {"nbBoosterOneColor", nbBoosterOneColor},
        {"nbBoosterDelOne", nbBoosterDelOne},
        {"isAdOff", isAdOff},
        {"hasCombo", hasCombo},
        {"selectedCombo", selectedCombo},
        {"latestUpdateOnFreeChange", latestUpdateOnFreeChange},
        {"hasSkin", hasSkin},
        {"hasHitChronoGameModes", hasHitChronoGameModes},
        {"highestScore", highestScore},
        {"levelStates", levelStates},
        {"completedFullWorlds", completedFullWorlds},
        {"lastPlayedLevel", lastPlayedLevel},
        {"lastUnlockedLevel", lastUnlockedLevel},
        {"currentNbStars", currentNbStars},
        {"latestClaimedChestLevel", latestClaimedChestLevel},
        {"latestNbLives", latestNbLives},
        {"latestUpdateOnLives", latestUpdateOnLives},
        {"latestUpdateOnDailyReward", latestUpdateOnDailyReward},
        {"hasRetrievedDailyReward", hasRetrievedDailyReward},
        {"hasSeenTuto", hasSeenTuto},
        {"hasSeenTutoTime", hasSeenTutoTime},
        {"hasSeenTutoBuy", hasSeenTutoBuy},
        {"hasSeenTutoMarket", hasSeenTutoMarket},
        {"hasSeenTutoMultiplier", hasSeenTutoMultiplier},
        {"hasSeenTutoBoosterLine", hasSeenTutoBoosterLine},
        {"hasSeenTutoBoosterOneColor", hasSeenTutoBoosterOneColor},
        {"hasSeenTutoBoosterDelOne", hasSeenTutoBoosterDelOne},
        {"hasSeenTutoCombo", hasSeenTutoCombo, 2},
        {"nbTotalGames", nbTotalGames},
        {"nbTotalGamesForRating", nbTotalGamesForRating},
        {"hasRatedGame", hasRatedGame},
        {"playerName", playerName},
        {"unlockedComboSlot2", unlockedComboSlot2},
        {"unlockedComboSlot3", unlockedComboSlot3},
        {"hasChronoGameMode", hasChronoGameMode},
        {"hasHitGameMode", hasHitGameMode},
        {"latestScore", latestScore},
        {"dailyRewardDay", dailyRewardDay},
        {"hasSeenTutoMoves", hasSeenTutoMoves},
        {"hasSeenTutoWorld", hasSeenTutoWorld},
        {"hasSeenTutoAnyComb", hasSeenTutoAnyComb},
        {"hasSeenTutoFirstCombo", hasSeenTutoFirstCombo},
        {"firstPlay", firstPlay},
        {"missionVO", nullptr},
    });
}

// Gives the saved field itself, so that the caller can change it in place. The array must follow
// the order of indexOf; an index beyond it makes `at` throw.
int& Player::nbBooster(BoosterType type) {
    return *std::array{&nbBoosterLine, &nbBoosterOneColor, &nbBoosterDelOne}.at(indexOf(type));
}

// Relies on the same booster order as nbBooster: the two arrays have to change together.
bool& Player::hasSeenTutoBooster(BoosterType type) {
    return *std::array{&hasSeenTutoBoosterLine, &hasSeenTutoBoosterOneColor, &hasSeenTutoBoosterDelOne}.at(
        indexOf(type));
}

bool Player::isEquipped(int combo) const {
    // An empty slot holds NO_COMBO, so the answer means something only for a real combo id.
    return std::ranges::count(selectedCombo, combo) > 0;
}

int Player::levelState(int level) const {
    // Uses find because looking up a missing level must not create it.
    const auto found = levelStates.find(levelKey(level));
    return found == levelStates.end() ? LEVEL_LOCKED : found->second;
}

void Player::setLevelState(int level, int state) {
    if (const auto found = levelStates.find(levelKey(level)); found != levelStates.end())
        found->second = state;
}

void Player::raiseStars(int level, int nbStars) {
    // States are ordered, locked -1, open 0, then stars, so the larger one is the better. Raising
    // to 0 opens a locked level and leaves one with 2 stars alone.
    setLevelState(level, std::max(levelState(level), nbStars));
}

void Player::recordWin(int level, int nbStars) {
    raiseStars(level, nbStars);
    // The win's stars are added in full, even on a level won before, and the sum stops at the cap.
    currentNbStars = KlnU::addCapped(currentNbStars, nbStars);
    // After the last level there is nothing to open, and lastUnlockedLevel stays as it is.
    if (!levelStates.contains(levelKey(level + 1)))
        return;
    raiseStars(level + 1, LEVEL_OPEN);
    // Replaying level 3 with level 9 unlocked must not bring the mark back to 4.
    lastUnlockedLevel = std::max(lastUnlockedLevel, level + 1);
}

} // namespace game
