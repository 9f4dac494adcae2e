#include "game/meta/ProfileRepair.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/Skin.h"
#include "kiln/utils/KlnU.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

constexpr int MAX_STARS = 3;
/// For the counts that go up by one at a time, uncapped: far beyond what play can reach, and far enough from the
/// largest int that they cannot overflow.
constexpr int MAX_COUNT = 1'000'000'000;
/// Some thirty thousand years.
constexpr double MAX_TIME_MS = 1e15;

void keepWithin(int& value, int min, int max) {
    value = std::clamp(value, min, max);
}

void resetUnlessBelow(int& index, int limit, int fallback) {
    if (index < 0 || index >= limit)
        index = fallback;
}

/// The first two slots are never empty, no combo is equipped twice, and the equipped ones come first.
void repairDeck(DeckSlots& deck) {
    constexpr std::size_t NB_ALWAYS_FILLED = 2;
    std::vector<int> combos;
    const auto keep = [&combos](int combo) {
        if (combo >= 0 && combo < std::ssize(Registry::comboPrices) && std::ranges::count(combos, combo) == 0)
            combos.push_back(combo);
    };
    std::ranges::for_each(deck, keep);
    for (int starter = 0; combos.size() < NB_ALWAYS_FILLED; ++starter)
        keep(starter);
    combos.resize(deck.size(), NO_COMBO);
    std::ranges::copy(combos, deck.begin());
}

void repairProgress(Player& player, int lastLevel) {
    keepWithin(player.lastPlayedLevel, 0, lastLevel);
    keepWithin(player.lastUnlockedLevel, 0, lastLevel);
    for (auto& [key, state] : player.levelStates)
        keepWithin(state, key == Player::levelKey(0) ? Player::LEVEL_OPEN : Player::LEVEL_LOCKED, MAX_STARS);
}

void repairCounts(Player& player) {
    keepWithin(player.latestNbLives, 0, Registry::MAX_NB_LIVES);
    // What a credit has given is kept up to where credits stop.
    for (const BoosterType type : BOOSTER_TYPES)
        keepWithin(player.nbBooster(type), Player::BOOSTER_LOCKED, KlnU::MAX_CAPPED);
    for (int* count : {&player.totalCoins, &player.currentNbStars})
        keepWithin(*count, 0, KlnU::MAX_CAPPED);
    for (int* count :
         {&player.highestScore, &player.latestClaimedChestLevel, &player.nbTotalGames, &player.nbTotalGamesForRating})
        keepWithin(*count, 0, MAX_COUNT);
}

} // namespace

void repairProfile(Player& player, int lastLevel) {
    resetUnlessBelow(player.skin, Skin::NB_THEMES, 0);
    resetUnlessBelow(player.locale, Locale::NB_LANGUAGES, Player::NO_LOCALE);
    repairDeck(player.selectedCombo);
    repairProgress(player, lastLevel);
    repairCounts(player);
    for (double* stamp :
         {&player.latestUpdateOnLives, &player.latestUpdateOnDailyReward, &player.latestUpdateOnFreeChange})
        if (!(std::abs(*stamp) < MAX_TIME_MS))
            *stamp = 0;
}

} // namespace game
