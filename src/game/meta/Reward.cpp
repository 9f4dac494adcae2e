/*
 * Works out what a reward is from two parallel tables indexed by type: the booster it stands for,
 * if there is one, and its quantity. The gift and the chest both start from the full list of
 * types, converted by the profile as it stands at the call. A reward then carries its final type
 * and amount, so crediting it needs no second look at what is locked.
 */
#include "game/meta/Reward.h"

#include "game/Registry.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

constexpr std::size_t NB_CHEST_REWARDS = 3;

/// By type.
constexpr std::array<std::optional<BoosterType>, Registry::DR_TYPES.size()> BOOSTERS = {
    std::nullopt, std::nullopt, std::nullopt, BoosterType::DelOne, BoosterType::Line, BoosterType::OneColor};

/// Every type, as the player would get it now.
std::vector<Reward> everyReward() {
    std::vector<Reward> rewards;
    for (std::size_t type = 0; type < BOOSTERS.size(); ++type)
        rewards.push_back(Reward::of(static_cast<Reward::Type>(type)));
    return rewards;
}

} // namespace

Reward Reward::of(Type type) {
    // The type is changed before the quantity is read, so a locked booster takes the medium coins'
    // amount too, not its own.
    if (const auto booster = BOOSTERS.at(type); booster && player().nbBooster(*booster) == Player::BOOSTER_LOCKED)
        type = COINS_MEDIUM;
    return {type, Registry::DR_QTIES.at(type)};
}

std::optional<BoosterType> Reward::booster() const {
    return BOOSTERS.at(type);
}

std::string Reward::packArt() const {
    const auto boosterType = booster();
    // COINS_BIG, for instance, gives "CoinsPack2".
    return boosterType ? packArtOf(*boosterType) : "CoinsPack" + std::to_string(type - COINS_SMALL);
}

void Reward::credit() const {
    const auto boosterType = booster();
    // A reference to the profile's own number, so boosters and coins go through the same capped
    // addition.
    int& count = boosterType ? player().nbBooster(*boosterType) : player().totalCoins;
    count = KlnU::addCapped(count, quantity);
}

std::string packArtOf(BoosterType type) {
    return "PackBooster" + nameOf(type) + "0";
}

std::vector<Reward> giftRewards() {
    std::vector<Reward> rewards = everyReward();
    // Asks the table, not the reward: a locked booster has already become medium coins there and
    // would no longer be recognised. The index is still its original type.
    for (std::size_t type = 0; type < rewards.size(); ++type)
        if (const auto booster = BOOSTERS.at(type); booster && !player().hasSeenTutoBooster(*booster))
            rewards[type] = Reward::of(Reward::COINS_BIG);
    return rewards;
}

std::vector<Reward> drawChestRewards(int minCoins, int maxCoins) {
    const auto drawCoins = [&] {
        return Reward{Reward::COINS_MEDIUM, static_cast<int>(KlnU::getRandomFrom(minCoins, maxCoins))};
    };
    std::vector<Reward> rewards = {drawCoins()};
    // Locked boosters arrive here as coins and are skipped. With one unlocked, the result is
    // coins, that booster, coins.
    for (const Reward& candidate : KlnU::shuffleArray(everyReward()))
        if (candidate.booster() && rewards.size() < NB_CHEST_REWARDS)
            rewards.push_back(candidate);
    while (rewards.size() < NB_CHEST_REWARDS)
        rewards.push_back(drawCoins());
    return rewards;
}

} // namespace game
