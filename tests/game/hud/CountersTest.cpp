/*
 * Checks the number displays of a game: the moves left, the clock and the score. The tests set a
 * value or let frames pass, then read the text, its scale, the sounds and how often the end was
 * reported, which both moves and clock count in nbEnds. Scale shows the pulse, so the moment at
 * which it is read matters.
 */
#include "game/hud/Chrono.h"
#include "game/hud/Moves.h"
#include "game/hud/Score.h"
#include "support/GameTest.h"

using namespace game;
using namespace testing;

namespace {

// A tenth of a second at sixty frames a second.
constexpr int FRAMES_PER_TENTH = 6;

class CountersTest : public GameTest {
protected:
    /// Updated on every frame, as by a play screen.
    Chrono& addChrono(double seconds) {
        Chrono& chrono = *screen->add<Chrono>(seconds);
        chrono.timerEnded.connect(owner, [this] { ++nbEnds; });
        runtime.enterFrame.connect(chrono, [&chrono] { chrono.update(); });
        // A second goes by before start() is called, and the displays checked afterwards show that
        // it costs no time.
        wait(1);
        return chrono;
    }

    int nbEnds = 0;
};

TEST_F(CountersTest, MovesPulseFromFiveAndEndAtZero) {
    Moves& moves = *screen->add<Moves>(7, [this] { ++nbEnds; });
    // A pulse is at its peak half a second after the change and over after a full one. Six is too
    // many to pulse and zero ends the game instead. The last step shows that going back up to 5
    // pulses again without a second end.
    for (const auto& [count, scale] : {std::pair{6, 1.0}, {5, 1.5}, {1, 1.5}, {0, 1.0}, {5, 1.5}}) {
        moves.setNbMoves(count);
        wait(0.5);
        EXPECT_NEAR(moves.valueScale(), scale, 1e-6) << count;
        EXPECT_EQ(moves.valueText(), std::to_string(count));
        wait(0.5);
        EXPECT_NEAR(moves.valueScale(), 1, 1e-6) << count;
    }
    EXPECT_EQ(nbEnds, 1);
}

TEST_F(CountersTest, DisabledMovesOnlyChangeTheirText) {
    Moves& moves = *screen->add<Moves>(6, [this] { ++nbEnds; });
    // Once disabled, neither 5 nor 0 has its usual effect: no pulse and no end.
    moves.disable();
    moves.setNbMoves(5);
    wait(0.5);
    EXPECT_EQ(moves.valueScale(), 1);
    moves.setNbMoves(0);
    EXPECT_EQ(moves.valueText(), "0");
    EXPECT_EQ(nbEnds, 0);
}

TEST_F(CountersTest, ChronoWarnsOnceBeatsTheLastSecondsAndEndsOnce) {
    Chrono& chrono = addChrono(30);
    EXPECT_EQ(chrono.valueText(), "30.0");
    chrono.start();
    std::vector<std::string> beats;
    int nbFrames = 0;
    for (; chrono.isRunning(); ++nbFrames) {
        runtime.step();
        // The warning has to sound in the very frame that reaches 10 seconds, neither before nor
        // after.
        EXPECT_EQ(sounds.empty(), chrono.getRemainingTime() > 10);
        if (chrono.valueScale() == 2)
            beats.push_back(chrono.valueText());
    }
    // The first frame already takes off a tenth, 30.0 to 29.9. The 299 tenths left take six frames
    // each, so the total is 1 + 1794 = 1795.
    EXPECT_EQ(nbFrames, 1 + 299 * FRAMES_PER_TENTH);
    EXPECT_THAT(beats, ElementsAre("10.0", "9.0", "8.0", "7.0", "6.0", "5.0", "4.0", "3.0", "2.0", "1.0", "0.0"));
    EXPECT_THAT(sounds, ElementsAre("sndTimeLimit"));

    // Starting a finished clock must do nothing: no beat, no negative time and no second end.
    chrono.start();
    wait(1);
    EXPECT_EQ(chrono.valueText(), "0.0");
    EXPECT_EQ(chrono.valueScale(), 1);
    EXPECT_EQ(nbEnds, 1);
}

TEST_F(CountersTest, ChronoLosesNothingToAPauseAndTakesMoreTime) {
    Chrono& chrono = addChrono(0);
    chrono.addTime(10);
    EXPECT_EQ(chrono.valueText(), "10");
    chrono.start();
    runtime.step();
    EXPECT_EQ(chrono.valueText(), "9.9");
    // A clock that begins at 10 seconds gives no warning on its way to 9.9.
    EXPECT_THAT(sounds, IsEmpty());

    chrono.stop();
    wait(5);
    chrono.start();
    // Five seconds stopped cost nothing. Six frames after the restart take one tenth, from 9.9 to
    // 9.8.
    stepFrames(FRAMES_PER_TENTH);
    EXPECT_EQ(chrono.valueText(), "9.8");

    for (const auto& [seconds, text] : {std::pair{12.0, "12.0"}, {9.8 - 1, "8.8"}, {-0.5, "-0.5"}}) {
        chrono.setCurrentTime(seconds);
        EXPECT_EQ(chrono.valueText(), text);
    }
}

TEST_F(CountersTest, ScoreIsGroupedAndTitledOutsideLevelsOnly) {
    screen->add<Score>(true);
    screen->add<Score>()->setCurrentScore(1234567);
    // The match is exact, so a title on both scores would fail as an extra text.
    EXPECT_THAT(harness::visibleTexts(), UnorderedElementsAre("0", "SCORE", "1,234,567"));
}

} // namespace
