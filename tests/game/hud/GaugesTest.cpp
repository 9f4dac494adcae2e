/*
 * Checks the two gauges shown during a game: the bar that lights stars as the score grows, and the
 * multiplier whose bonus depends on how full it is. Both take a progress from 0 to 1 and turn it
 * into whole steps, so the tests aim at the exact thresholds and at sums of fractions that do not
 * come out even in binary.
 */
#include "game/hud/Multiplier.h"
#include "game/hud/StarBar.h"
#include "support/GameTest.h"

using namespace game;

namespace {

using GaugesTest = GameTest;

// A lit mark is recognised by comparing its bitmap with the lit star's art. The cast is unchecked,
// so the bar's children must all be pictures.
int nbLitMarks(const StarBar& bar) {
    return static_cast<int>(std::ranges::count(bar.children(), themedArt("HUDStarOn"), [](const NodePtr& piece) {
        return static_cast<const Picture&>(*piece).bitmap;
    }));
}

TEST_F(GaugesTest, StarsLightAtTheirExactScores) {
    // Without ratios the stars stand at 50, 75 and 100 percent. A full score of 0 falls back to
    // 2400, and a single ratio is too few to be used. With 29 and 57 percent of 700 they stand at
    // 203 and 399. The last star always needs the full score, so the 80 has no effect.
    const struct {
        int fullScore;
        std::vector<int> ratios;
        std::array<int, 3> starScores;
    } cases[] = {
        {1000, {}, {500, 750, 1000}},
        {0, {30}, {1200, 1800, 2400}},
        {700, {29, 57, 80}, {203, 399, 700}},
        {30000, {33, 66}, {9900, 19800, 30000}},
    };
    for (const auto& [fullScore, ratios, starScores] : cases) {
        StarBar bar(fullScore, ratios);
        for (int star = 0; star < 3; ++star) {
            // One point below the threshold must not light the star, and the threshold itself
            // must.
            bar.setScore(starScores[star] - 1);
            EXPECT_EQ(bar.nbStars(), star) << fullScore;
            bar.setScore(starScores[star]);
            EXPECT_EQ(bar.nbStars(), star + 1) << fullScore;
            EXPECT_EQ(nbLitMarks(bar), star + 1);
        }
    }
}

TEST_F(GaugesTest, OneWriteLightsSeveralStarsForGood) {
    StarBar bar(1000);
    // A single jump to 0.8 passes the stars at 0.5 and 0.75. Falling to 0.1 does not put them out,
    // and 1.2 is cut to 1.
    bar.setProgress(0.8);
    bar.setProgress(0.1);
    EXPECT_EQ(bar.nbStars(), 2);
    bar.setProgress(1.2);
    EXPECT_EQ(bar.progress(), 1);
    EXPECT_EQ(nbLitMarks(bar), 3);
}

TEST_F(GaugesTest, ABonusAddedInStepsReachesTheStarsThatItsPointsDo) {
    StarBar bar(2400);
    for (int score = 100; score <= 2400; score += 100) {
        // Adds a twenty-fourth at a time, so rounding errors pile up in the progress. The star at
        // 1200 must still light on the twelfth step and not on the next one.
        bar.setProgress(bar.progress() + 100.0 / bar.maxScoreValue());
        EXPECT_EQ(bar.nbStars(), (score >= 1200) + (score >= 1800) + (score >= 2400)) << score;
    }
}

TEST_F(GaugesTest, MultiplierClimbsAndFallsByWholeDivisions) {
    Multiplier gauge(GameType::Moves);
    std::vector<int> bonuses;
    // The gauge starts one division full. The fifth step up finds it full already and changes
    // nothing, so four steps down are enough to return to the start.
    for (const int direction : {1, 1, 1, 1, 1, -1, -1, -1, -1}) {
        gauge.setProgress(gauge.progress() + direction * 1.0 / Multiplier::NB_DIVISIONS);
        wait(0.1);
        bonuses.push_back(gauge.currentBonus());
    }
    EXPECT_THAT(bonuses, testing::ElementsAre(2, 4, 6, 10, 10, 6, 4, 2, 1));
    // Compared exactly: the gauge must settle on whole divisions, since repeated subtraction of
    // 0.2 in doubles would leave a small remainder.
    EXPECT_EQ(gauge.progress(), 0.2);
}

TEST_F(GaugesTest, TimedMultiplierDrainsToOneDivisionWhileActive) {
    Multiplier gauge(GameType::Chrono);
    gauge.setProgress(1);
    // The second spent inactive must not drain anything, or the first row below would no longer
    // find a full gauge.
    gauge.setActive(false);
    wait(1);
    gauge.setActive(true);
    // A division is lost every four seconds. The last row repeats 0.2 to show that the gauge stops
    // there instead of emptying.
    for (const auto& [progress, bonus] : {std::pair{1.0, 25}, {0.8, 10}, {0.6, 5}, {0.4, 2}, {0.2, 1}, {0.2, 1}}) {
        EXPECT_EQ(gauge.progress(), progress);
        EXPECT_EQ(gauge.currentBonus(), bonus);
        wait(4);
    }
}

} // namespace
