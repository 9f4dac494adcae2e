#pragma once

#include "game/meta/BoosterType.h"

#include <optional>
#include <vector>

namespace game {

/// What one card of the daily gift or of a chest holds.
struct Reward {
    /// In the order of Registry::DR_TYPES.
    enum Type { COINS_SMALL, COINS_MEDIUM, COINS_BIG, BOOSTER_DEL_ONE, BOOSTER_LINE, BOOSTER_ONE_COLOR };

    Type type;
    int quantity;

    /// With the type's usual quantity. A booster that is still locked gives the medium coins instead.
    static Reward of(Type type);

    /// Nothing for coins.
    std::optional<BoosterType> booster() const;
    /// The symbol of its picture.
    std::string packArt() const;
    /// Adds it to the profile. The caller saves, together with the record that it has been taken.
    void credit() const;

    bool operator==(const Reward&) const = default;
};

/// The symbol of a single booster in its pack.
std::string packArtOf(BoosterType type);

/// One of each type, with the big coins in place of a booster that no level has introduced yet.
std::vector<Reward> giftRewards();

/// Three at random: a few coins, then two different boosters, or more coins while fewer are unlocked. The maximum is
/// excluded.
std::vector<Reward> drawChestRewards(int minCoins, int maxCoins);

} // namespace game
