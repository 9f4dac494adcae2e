/*
 * Plays whole games of the two score modes, "moves" and "chrono", through the real screens and
 * checks when they end and what they pay. The helpers chain up: startScoring gives a known purse,
 * playUntilTheGameEnds or playToTheEnd finishes the game, and expectCounted compares the player's
 * record with the score. Several tests then leave by a pause, the background or a restart, because
 * a payment made twice or lost would show in the coin total.
 */
#include "harness/Screens.h"
#include "support/FlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

namespace {

class ScoreAttackTest : public FlowTest {
protected:
    void SetUp() override { start(); }

    // Reads the chrono of the current game, so a game must be on screen.
    static double seconds() { return play().chrono()->getRemainingTime(); }

    /// From the report of the end.
    void expectResultsAfterTheClosingAnimation() {
        // Taking the events also removes them, so this counts the sounds made since the last take.
        EXPECT_THAT(takeEvents(EventKind::Sound), Contains("sndWin").Times(1));
        // The closing animation has to last between 1.4 and 1.6 seconds: still on the game screen
        // here, gone 0.2 seconds later.
        wait(1.4);
        EXPECT_EQ(screenName(), "GameScreen");
        EXPECT_THAT(visibleTexts(), IsEmpty());
        wait(0.2);
        EXPECT_NE(screenName(), "GameScreen");
        EXPECT_EQ(Registry::cumulatedWins, 1);
        EXPECT_EQ(player().latestNbLives, 5);
    }

    /// A new run, whose games score some thousands of points, with no best score yet and the first coins.
    void startScoring() {
        // Replaces the run that SetUp started.
        start({.seed = 1'700'001});
        player().highestScore = 0;
        player().totalCoins = FIRST_COINS;
    }

    /// Plays until the moves or the seconds have run out, and returns the score.
    int playUntilTheGameEnds() {
        const GameMap& board = play().gameMap();
        // Stops as soon as the board has ended, which can be before it reports the end. The score
        // returned may therefore still grow while tiles fall.
        while (!board.isGameEnded()) {
            if (board.acceptsInput())
                playAnyMove();
            // Waiting for the end as well matters after the last move, since the board then may
            // not accept input again.
            waitUntil([&] { return board.acceptsInput() || board.isGameEnded(); });
        }
        return play().score().currentScore();
    }

    /// Such a game is paid once: its best score, and a coin for every thousand points.
    static void expectCounted(int highestScore, int nbCoins) {
        // Below 1,000 points no coin is due, and the coin check would prove nothing. A score of
        // 3,450 must give 3 coins, so a total of 103; paid twice it would be 106.
        EXPECT_GE(highestScore, 1000);
        EXPECT_EQ(player().highestScore, highestScore);
        EXPECT_EQ(player().totalCoins, FIRST_COINS + nbCoins);
    }

    static constexpr int FIRST_COINS = 100;
};

TEST_F(ScoreAttackTest, MovesModeEndsAfterThirtyMovesAndWarnsAtFive) {
    const int nbGames = player().nbTotalGames;
    open("GameScreen", "moves");
    EXPECT_EQ(player().nbTotalGames, nbGames + 1);
    // Plays 29 of the 30 moves and leaves the last to playToTheEnd. The warning is due after the
    // 25th, with 5 left, and at no other count.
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
    // Calls the opener directly and waits just 0.7 seconds, so that the pause falls within the
    // reveal.
    screenOpener("GameScreen", "chrono")();
    wait(0.7);
    pressBack();
    wait(3);
    EXPECT_THAT(visiblePopups(), ElementsAre("PausePopup"));
    // Still the full 30 after three seconds of pause.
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
    // Without a fresh game the clock would read about 28 here.
    EXPECT_EQ(seconds(), 30);

    wait(2);
    tapButton("BtnPause");
    tapButton("Give up");
    EXPECT_NE(screenName(), "GameScreen");
    EXPECT_EQ(player().latestNbLives, 5);
}

TEST_F(ScoreAttackTest, AGameLeftByItsPauseOnceItHasEndedCountsOnce) {
    struct Case {
        std::string mode;
        std::string exit;
        /// Or right after the last move, while the tiles still fall.
        bool isDuringTheClosingAnimation;
    };
    for (const auto& [mode, exit, isDuringTheClosingAnimation] : std::vector<Case>{{"moves", "Give up", true},
                                                                                   {"moves", "Retry", true},
                                                                                   {"chrono", "Give up", true},
                                                                                   {"chrono", "Retry", true},
                                                                                   {"moves", "Give up", false}}) {
        SCOPED_TRACE(mode + ", " + exit + (isDuringTheClosingAnimation ? "" : ", before the end was reported"));
        startScoring();
        open("GameScreen", mode);
        // In the cases that go on to the closing animation this score is provisional and is read
        // again once the end is reported.
        int score = playUntilTheGameEnds();
        if (isDuringTheClosingAnimation) {
            playToTheEnd();
            score = play().score().currentScore();
            // Half a second is well inside the closing animation, which lasts at least 1.4
            // seconds.
            wait(0.5);
        } else {
            // Makes sure the case really exits before the report, or it would repeat the first
            // one.
            ASSERT_FALSE(play().gameMap().hasReportedEnd());
        }
        pressBack();
        EXPECT_THAT(visiblePopups(), ElementsAre("PausePopup"));
        tapButton(exit);
        expectCounted(score, score / 1000);

        // Longer than the closing animation, so a transition left over from the ended game would
        // have fired and changed the screen.
        wait(3);
        EXPECT_EQ(screenName(), exit == "Retry" ? "GameScreen" : "WorldScreen");
        // The restart reads the save back, so the payment must have been stored, and loading must
        // not add it again.
        start();
        expectCounted(score, score / 1000);
    }
}

TEST_F(ScoreAttackTest, AnEndedGameCountsOnceThroughPausesTheBackgroundAndAKill) {
    startScoring();
    open("GameScreen", "moves");
    playToTheEnd();
    const int first = play().score().currentScore();
    pressBack();
    wait(0.3);
    pressBack();
    // The game goes to the background and back while its closing animation is still due.
    app->runtime().setActive(false);
    wait(0.3);
    app->runtime().setActive(true);
    waitForScreen("ResultScreen");
    wait(3);
    EXPECT_THAT(visibleTexts(),
                IsSupersetOf({std::string("New highscore!"), std::to_string(FIRST_COINS + first / 1000)}));
    expectCounted(first, first / 1000);

    open("GameScreen", "chrono");
    playToTheEnd();
    const int second = play().score().currentScore();
    wait(0.5);
    // Stands for the kill: the app restarts half a second after the end, before the results could
    // come up.
    start();
    // The coins are rounded down per game, not on the sum: 1,900 and 2,900 points give 1 + 2 = 3
    // coins, where 4,800 would give 4.
    expectCounted(std::max(first, second), first / 1000 + second / 1000);
}

} // namespace
