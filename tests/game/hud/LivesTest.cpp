/*
 * Checks how waiting turns into lives: one per 20 minutes, up to five, measured on the wall clock.
 * The helpers write a life count and a time stamp into the profile, then a Lives row is put on
 * screen, brings the profile up to date and shows the countdown. Later steps let time run, move
 * the clock or leave the game, and compare the profile with the texts on screen.
 */
#include "game/hud/Lives.h"

#include "game/hud/BtnLives.h"
#include "game/meta/LifeRules.h"
#include "support/GameTest.h"

using namespace game;
using namespace harness;
using namespace testing;

namespace {

constexpr double MINUTE_MS = 60'000;
constexpr double YEAR_MINUTES = 365 * 24 * 60;

class LivesTest : public GameTest {
protected:
    void setLives(int nbLives, double minutesAgo) {
        player().latestNbLives = nbLives;
        player().latestUpdateOnLives = clock.wallMs() - minutesAgo * MINUTE_MS;
    }

    // The clock moves while the game is inactive, so the row can notice the absence only on its
    // return. Negative minutes set the clock back.
    void leaveTheGameFor(double minutes) {
        runtime.setActive(false);
        clock.shiftWallClock(minutes * MINUTE_MS);
        runtime.setActive(true);
    }
};

TEST_F(LivesTest, ANewRowCatchesUpWhateverTheClockSays) {
    // With 2 lives and 25 minutes gone, one period of 20 gives the third life and the 5 left over
    // leave 15:00. A full row shows no countdown, and a stamp in the future gives no life but a
    // whole period to wait.
    const struct {
        int nbLives;
        double minutesAgo;
        int nbLivesAfter;
        std::vector<std::string> texts;
    } cases[] = {
        {3, 19, 3, {"Next life in 1:00"}},  {2, 25, 3, {"Next life in 15:00"}},
        {0, 50, 2, {"Next life in 10:00"}}, {4, 30, 5, {}},
        {0, 1e6 * YEAR_MINUTES, 5, {}},     {1, -100 * YEAR_MINUTES, 1, {"Next life in 20:00"}},
    };
    for (const auto& [nbLives, minutesAgo, nbLivesAfter, texts] : cases) {
        setLives(nbLives, minutesAgo);
        // Asked before the row exists, so even a stamp 100 years ahead must not give more than one
        // period.
        EXPECT_LE(LifeRules::getRemainingSeconds(true), 1200);
        auto row = screen->add<Lives>();
        EXPECT_EQ(player().latestNbLives, nbLivesAfter) << minutesAgo;
        EXPECT_EQ(visibleTexts(), texts) << minutesAgo;
        discard(row);
    }
}

TEST_F(LivesTest, ACatchUpKeepsWhatHasBeenWaitedOfThePeriodUnderWay) {
    setLives(1, 39);
    auto row = screen->add<Lives>();
    EXPECT_EQ(player().latestNbLives, 2);
    EXPECT_THAT(visibleTexts(), ElementsAre("Next life in 1:00"));
    discard(row);

    wait(30);
    row = screen->add<Lives>();
    EXPECT_THAT(visibleTexts(), ElementsAre("Next life in 0:30"));
    EXPECT_EQ(LifeRules::getRemainingSeconds(true), 30);
    // With true the wait is for the next life, without it for a full set: two lives lack three, so
    // 30 s and two more periods.
    EXPECT_EQ(LifeRules::getRemainingSeconds(), 30 + 2 * 1200);

    // The clock jumps, as when the machine sleeps, into the middle of a later period: the row sees it within a second.
    clock.shiftWallClock(30 * MINUTE_MS);
    wait(1);
    EXPECT_EQ(player().latestNbLives, 4);
    // The first 30 s of the jump end one period, 20 minutes end another, and the 9:30 left over
    // leave 10:30, less the second just waited.
    EXPECT_THAT(visibleTexts(), ElementsAre("Next life in 10:29"));
    wait(29);
    EXPECT_THAT(visibleTexts(), ElementsAre("Next life in 10:00"));
    discard(row);
    screen->add<Lives>();
    EXPECT_THAT(visibleTexts(), ElementsAre("Next life in 10:00"));
    EXPECT_EQ(LifeRules::getRemainingSeconds(), 600);
}

TEST_F(LivesTest, TwoRowsCreditOneLifeAPeriod) {
    setLives(1, 19.9);
    screen->add<Lives>();
    // The second row starts half a second after the first, with 6 s of the period left at the
    // outset, so both see the same life fall due.
    wait(0.5);
    screen->add<Lives>()->y = 100;
    wait(8);
    EXPECT_EQ(saved("latestNbLives"), 2);
    EXPECT_THAT(visibleTexts(), ElementsAre(HasSubstr("19:5"), HasSubstr("19:5")));

    leaveTheGameFor(19.9);
    wait(8);
    EXPECT_EQ(saved("latestNbLives"), 3);
}

TEST_F(LivesTest, AClockSetBackDelaysALifeByOnePeriodAtMost) {
    setLives(2, 10);
    screen->add<Lives>();
    leaveTheGameFor(-YEAR_MINUTES);
    EXPECT_EQ(player().latestNbLives, 2);
    // The set-back loses the 10 minutes already waited, and a full period from there pays the
    // life.
    leaveTheGameFor(20);
    EXPECT_EQ(player().latestNbLives, 3);
}

TEST_F(LivesTest, ADisposedRowCreditsNothing) {
    setLives(2, 19.9);
    const auto row = screen->add<Lives>();
    row->dispose();
    wait(8);
    leaveTheGameFor(60);
    EXPECT_EQ(player().latestNbLives, 2);
}

TEST_F(LivesTest, AHiddenRowDrivesTheMapsButton) {
    setLives(4, 19.75);
    BtnLives& button = *screen->add<BtnLives>();
    // The row is never added to the screen, so the texts found below are the button's, fed through
    // the two callbacks.
    const Lives row(
        std::nullopt, [&](const std::string& time) { button.updateTimer(time); }, [&] { button.updateNbLives(); });
    wait(1);
    EXPECT_THAT(visibleTexts(), ElementsAre("4", "Next life in ", "0:14"));
    wait(14);
    EXPECT_THAT(visibleTexts(), ElementsAre("5", "FULL"));
}

} // namespace
