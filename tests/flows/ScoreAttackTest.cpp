#include "harness/Screens.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ScoreAttackTest : public FlowTest {
protected:
    void SetUp() override { start(); }

    static double seconds() { return play().chrono()->getRemainingTime(); }

    /// From the report of the end.
    void expectResultsAfterTheClosingAnimation() {
        EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndWin").Times(1));
        wait(1.4);
        EXPECT_EQ(screenName(), "GameScreen");
        EXPECT_THAT(visibleTexts(), IsEmpty());
        wait(0.2);
        EXPECT_NE(screenName(), "GameScreen");
        EXPECT_EQ(Registry::cumulatedWins, 1);
        EXPECT_EQ(player().latestNbLives, 5);
    }
};

TEST_F(ScoreAttackTest, MovesModeEndsAfterThirtyMovesAndWarnsAtFive) {
    const int nbGames = player().nbTotalGames;
    open("GameScreen", "moves");
    EXPECT_EQ(player().nbTotalGames, nbGames + 1);
    for (int nbLeft = 29; nbLeft > 0; --nbLeft) {
        playAnyMove();
        waitForBoard();
        ASSERT_EQ(play().moves()->nbMoves(), nbLeft);
        EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndTimeLimit").Times(nbLeft == 5 ? 1 : 0));
    }
    playToTheEnd();
    EXPECT_EQ(play().gameMap().nbMoves(), 30);
    EXPECT_GE(play().score().currentScore(), 30 * 30);
    expectResultsAfterTheClosingAnimation();
}

TEST_F(ScoreAttackTest, ChronoModeEndsWithItsClock) {
    open("GameScreen", "chrono");
    EXPECT_GE(seconds(), 29.9);
    playToTheEnd();
    EXPECT_EQ(seconds(), 0);
    EXPECT_GT(play().score().currentScore(), 0);
    expectResultsAfterTheClosingAnimation();
}

TEST_F(ScoreAttackTest, PauseHoldsTheClockEvenThroughTheRevealOfTheHud) {
    screenOpener("GameScreen", "chrono")();
    wait(0.7);
    pressBack();
    wait(3);
    EXPECT_THAT(visiblePopups(), ElementsAre("PausePopup"));
    EXPECT_EQ(seconds(), 30);

    pressBack();
    wait(1);
    EXPECT_THAT(visiblePopups(), IsEmpty());
    EXPECT_NEAR(seconds(), 29, 0.15);
}

TEST_F(ScoreAttackTest, RetryStartsTheSameModeAfreshAndNeitherWayOutCostsALife) {
    open("GameScreen", "chrono");
    wait(2);
    tapButton("BtnPause");
    tapButton("Retry");
    EXPECT_EQ(seconds(), 30);

    wait(2);
    tapButton("BtnPause");
    tapButton("Give up");
    EXPECT_NE(screenName(), "GameScreen");
    EXPECT_EQ(player().latestNbLives, 5);
}

} // namespace
