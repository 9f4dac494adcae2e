/*
 * Checks against a test clock that one life period keeps running whatever is lost or won
 * meanwhile, and that a paid refill ends it.
 */
#include "game/meta/LifeRules.h"

#include "support/GameTest.h"

using namespace game;

namespace {

using LifeRulesTest = GameTest;

TEST_F(LifeRulesTest, OnlyTheFirstLossStartsThePeriod) {
    LifeRules::loseLife();
    wait(10);
    for (int i = 0; i < 5; ++i)
        LifeRules::loseLife();
    EXPECT_EQ(saved("latestNbLives"), 0);
    // A life takes 1200 seconds to return: 1200 - 10 are left for the next one and 5 * 1200 - 10
    // for all five. Had the later losses restarted the period, these would be 1200 and 6000.
    EXPECT_EQ(LifeRules::getRemainingSeconds(true), 1190);
    EXPECT_EQ(LifeRules::getRemainingSeconds(), 5990);

    player().totalCoins = 260;
    LifeRules::refillLives();
    EXPECT_EQ(saved("latestNbLives"), 5);
    EXPECT_EQ(saved("totalCoins"), 10);
    EXPECT_LE(LifeRules::getRemainingSeconds(), 0);
}

TEST_F(LifeRulesTest, AWatchedVideoAddsALifeUpToTheMostAndLeavesThePeriodRunning) {
    const double stamp = clock.wallMs() - 600'000;
    for (const auto& [nbLives, nbLivesAfter] : {std::pair(0, 1), std::pair(4, 5), std::pair(5, 5)}) {
        player().latestNbLives = nbLives;
        player().latestUpdateOnLives = stamp;
        LifeRules::addRewardedLife();
        EXPECT_EQ(player().latestNbLives, nbLivesAfter) << nbLives;
        EXPECT_EQ(player().latestUpdateOnLives, stamp) << nbLives;
    }
}

} // namespace
