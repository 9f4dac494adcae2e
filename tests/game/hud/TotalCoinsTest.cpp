/*
 * Checks the coin counter: a gain given to it is saved at once while the number on screen runs
 * after it, and a coin effect launched separately leaves the balance alone. The frames are stepped
 * or waited through to compare the displayed count with the profile.
 */
#include "game/hud/TotalCoins.h"

#include "support/GameTest.h"

#include <limits>

using namespace game;
using namespace testing;

namespace {

using TotalCoinsTest = GameTest;

TEST_F(TotalCoinsTest, CreditsAGainAtOnceAndCountsItUp) {
    player().totalCoins = 1000;
    const TotalCoins& counter = *screen->add<TotalCoins>(37);
    const double restingY = counter.totalCoins().y;
    // Saved before a single frame has run, so closing the game during the count loses nothing.
    EXPECT_EQ(saved("totalCoins"), 1037);

    std::vector<std::string> counts = {counter.txtTotalCoins().text()};
    for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame) {
        runtime.step();
        // Keeps a text only when it changes. The 37 coins take nine steps of 4, then a last one of
        // 1.
        if (counter.txtTotalCoins().text() != counts.back())
            counts.push_back(counter.txtTotalCoins().text());
    }
    EXPECT_THAT(counts, ElementsAre("1,000", "1,004", "1,008", "1,012", "1,016", "1,020", "1,024", "1,028", "1,032",
                                    "1,036", "1,037"));
    EXPECT_THAT(sounds, ElementsAre("sndCoinsLong"));
    EXPECT_EQ(counter.totalCoins().y, restingY);
}

TEST_F(TotalCoinsTest, AGainStopsAtTheLargestBalanceAndSoDoesItsCount) {
    constexpr int MOST = std::numeric_limits<int>::max();
    player().totalCoins = MOST - 5;
    TotalCoins& counter = *screen->add<TotalCoins>(37);
    EXPECT_EQ(saved("totalCoins"), MOST);
    wait(2);
    EXPECT_EQ(counter.txtTotalCoins().text(), "2,147,483,647");

    // The effect would add 15 to a display that is already at the limit.
    counter.launchAddCoinFX({.gainedCoins = 15});
    wait(2);
    EXPECT_EQ(counter.txtTotalCoins().text(), "2,147,483,647");
}

TEST_F(TotalCoinsTest, AnEffectIsOnlyForShowAndItsCoinsAllLand) {
    TotalCoins& counter = *screen->add<TotalCoins>();
    wait(1);
    EXPECT_THAT(sounds, IsEmpty());
    const Rect bounds = counter.bounds();

    counter.launchAddCoinFX({.gainedCoins = 15});
    wait(0.4);
    // The flying coins widen the bounds; equal bounds a second later show that they are gone.
    EXPECT_GT(counter.height(), bounds.height);
    wait(1);
    EXPECT_EQ(counter.bounds(), bounds);
    EXPECT_EQ(counter.txtTotalCoins().text(), "115");
    // The display rose by 15 but the balance did not.
    EXPECT_EQ(player().totalCoins, 100);
}

} // namespace
