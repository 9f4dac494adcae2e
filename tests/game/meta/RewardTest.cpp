/*
 * Pins down what the daily gift and the chests may hold, depending on the boosters a player has
 * unlocked, and how the wait for the gift behaves when the wall clock jumps.
 */
#include "game/meta/Reward.h"

#include "game/meta/GiftTimer.h"
#include "support/GameTest.h"

#include <set>

using namespace game;
using namespace testing;

namespace {

constexpr double DAY = 86400;

using RewardTest = GameTest;

TEST_F(RewardTest, GiftHoldsOnlyBoostersThatAreIntroducedAndUnlocked) {
    player().nbBoosterDelOne = 3;
    // Each booster but one fails a condition: DelOne is owned but its tutorial is unseen, and
    // OneColor is introduced but not unlocked. Line passes with a count of 0, since unlocked does
    // not mean in stock.
    player().hasSeenTutoBoosterLine = player().hasSeenTutoBoosterOneColor = true;
    player().nbBoosterLine = 0;
    EXPECT_THAT(giftRewards(), ElementsAre(Reward{Reward::COINS_SMALL, 5}, Reward{Reward::COINS_MEDIUM, 10},
                                           Reward{Reward::COINS_BIG, 15}, Reward{Reward::COINS_BIG, 15},
                                           Reward{Reward::BOOSTER_LINE, 1}, Reward{Reward::COINS_MEDIUM, 10}));
}

TEST_F(RewardTest, ChestHoldsCoinsThenDifferentUnlockedBoostersThenCoins) {
    for (int nbUnlocked = 0; nbUnlocked <= 3; ++nbUnlocked) {
        SCOPED_TRACE(nbUnlocked);
        // Unlocks add up from pass to pass, so pass 2 has the first two boosters.
        if (nbUnlocked > 0)
            player().nbBooster(BOOSTER_TYPES.at(nbUnlocked - 1)) = 0;
        std::set<int> coinCounts;
        std::set<BoosterType> firstBoosters;
        for (int draw = 0; draw < 100; ++draw) {
            const std::vector<Reward> rewards = drawChestRewards(5, 10);
            ASSERT_THAT(rewards, SizeIs(3));
            EXPECT_EQ(rewards[0].type, Reward::COINS_MEDIUM);
            ASSERT_EQ(rewards[1].booster().has_value(), nbUnlocked >= 1);
            ASSERT_EQ(rewards[2].booster().has_value(), nbUnlocked >= 2);
            coinCounts.insert(rewards[0].quantity);
            if (rewards[1].booster()) {
                EXPECT_NE(rewards[1].type, rewards[2].type);
                firstBoosters.insert(*rewards[1].booster());
            }
        }
        // The upper bound of 10 is exclusive. A hundred draws miss one of the five counts with a
        // chance of about 1 in a billion.
        EXPECT_THAT(coinCounts, ElementsAre(5, 6, 7, 8, 9));
        EXPECT_THAT(firstBoosters, ElementsAreArray(BOOSTER_TYPES.data(), nbUnlocked));
    }
}

TEST_F(RewardTest, ClockSetBackNeverMakesTheGiftWaitLongerThanADay) {
    startGiftPeriod();
    clock.shiftWallClock(-100 * 365 * DAY * 1000);
    EXPECT_EQ(secondsUntilNextGift(), DAY);
    // The stamp now lies in the future, so it is moved to the present and saved; otherwise the
    // wait would last a hundred years.
    EXPECT_EQ(saved("latestUpdateOnDailyReward"), clock.wallMs());

    clock.shiftWallClock(DAY * 1000 - 400);
    EXPECT_NEAR(secondsUntilNextGift(), 0.4, 1e-6);
    EXPECT_FALSE(isGiftReady());
    clock.shiftWallClock(400);
    EXPECT_TRUE(isGiftReady());
}

} // namespace
