#pragma once

#include "game/meta/BoosterType.h"
#include "game/tilemap/rules/ComboIds.h"
#include "kiln/save/KlnSaveProfile.h"

#include <optional>

namespace game {

/// All that the game remembers between runs. An array's elements are stored under its name and their index
/// ("hasCombo7"); a new field needs one line in the constructor's table. Times are milliseconds since the epoch.
class Player : public KlnSaveProfile {
public:
    static constexpr int NO_LOCALE = -1;
    /// The count of a booster that the player has not been shown yet.
    static constexpr int BOOSTER_LOCKED = -1;
    /// A level's state is one of these, or the best number of stars won on it.
    static constexpr int LEVEL_LOCKED = -1;
    static constexpr int LEVEL_OPEN = 0;
    /// Room for more shapes than the eight that exist.
    static constexpr int NB_COMBO_IDS = 12;

    explicit Player(std::string name = "player0");

    /// The date and time of the first run.
    std::string playerID;
    int locale = NO_LOCALE;
    bool isSoundOff = false;
    bool isColorBlind = false;
    /// A position in the shop's theme list.
    int skin = 0;

    int totalCoins = 100;
    int nbBoosterLine = BOOSTER_LOCKED;
    int nbBoosterOneColor = BOOSTER_LOCKED;
    int nbBoosterDelOne = BOOSTER_LOCKED;
    bool isAdOff = false;

    std::array<bool, NB_COMBO_IDS> hasCombo = {true, true};
    DeckSlots selectedCombo = {0, 1, NO_COMBO, NO_COMBO};
    double latestUpdateOnFreeChange = 0;

    std::array<bool, 7> hasSkin = {true};
    bool hasHitChronoGameModes = false;
    int highestScore = 0;

    ItemContainer levelStates;
    ItemContainer completedFullWorlds;
    int lastPlayedLevel = 0;
    int lastUnlockedLevel = 0;
    /// Towards the star chest.
    int currentNbStars = 0;
    int latestClaimedChestLevel = 0;

    /// As of latestUpdateOnLives.
    int latestNbLives = 5;
    double latestUpdateOnLives = 0;
    double latestUpdateOnDailyReward = 0;
    bool hasRetrievedDailyReward = false;

    bool hasSeenTuto = false;
    bool hasSeenTutoTime = false;
    bool hasSeenTutoBuy = false;
    bool hasSeenTutoMarket = false;
    bool hasSeenTutoMultiplier = false;
    bool hasSeenTutoBoosterLine = false;
    bool hasSeenTutoBoosterOneColor = false;
    bool hasSeenTutoBoosterDelOne = false;
    /// Stored from id 2 on: the first two combos are owned from the start.
    std::array<bool, NB_COMBO_IDS> hasSeenTutoCombo = {};

    int nbTotalGames = 0;
    int nbTotalGamesForRating = 0;
    bool hasRatedGame = false;

    // Part of the stored record, but nothing reads them.
    std::string playerName;
    bool unlockedComboSlot2 = false;
    bool unlockedComboSlot3 = false;
    bool hasChronoGameMode = false;
    bool hasHitGameMode = false;
    int latestScore = 0;
    std::optional<std::string> dailyRewardDay;
    bool hasSeenTutoMoves = false;
    bool hasSeenTutoWorld = false;
    bool hasSeenTutoAnyComb = false;
    bool hasSeenTutoFirstCombo = false;
    bool firstPlay = true;

    int& nbBooster(BoosterType type);
    bool& hasSeenTutoBooster(BoosterType type);

    /// In one of the deck's slots.
    bool isEquipped(int combo) const;

    /// Locked for a level that the table lacks.
    int levelState(int level) const;
    /// Does nothing for a level that the table lacks.
    void setLevelState(int level, int state);
    /// Keeps the better of the level's stars and these.
    void raiseStars(int level, int nbStars);
    /// Raises the stars, counts them towards the star chest and opens the next level.
    void recordWin(int level, int nbStars);
    static std::string levelKey(int level) { return "level_" + std::to_string(level); }
};

} // namespace game
