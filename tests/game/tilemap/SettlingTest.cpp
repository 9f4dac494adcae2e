/*
 * Follows a board through its settling: tiles fall, refills drop in, squares of one colour fire
 * one after another, and only then does input open or the end of the game get reported. The tests
 * start a board from text, touch cells, let time pass and read back the text, the counters and
 * what the host was told. AutoPlay runs whole levels the same way, with a shared record that
 * carries results from one board to the next.
 */
#include "support/BoardTest.h"

#include <gmock/gmock.h>

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Settling : public BoardTest {
protected:
    /// Takes the bottom row's three tiles of colour 0. A square of 1 forms, whose clear makes one of 2.
    void playChain() {
        start("2 3 4 3 / 1 2 3 4 / 1 1 4 0 / 0 1 3 4 / 2 2 0 3");
        // The refill colours are fixed and mixed so that no third square forms; with random ones
        // the chain could go on and the expected scores would fail.
        board->nextForcedColors = Grid<int>::fromRows({{0, 4, 0, 4}, {3, 0, 3, 0}, {4, 3, 4, 3}, {0, 4, 0, 4}});
        touch({{0, 3}, {3, 2}, {2, 4}});
    }
};

TEST_F(Settling, SquaresFireOneAfterAnotherBeforeInputOpens) {
    playChain();
    // A + is a refilled tile. The 1s now lie two by two, and clearing them brings the 2s of
    // columns 0 and 1 down onto the two at the bottom.
    EXPECT_EQ(text(), "+ 3 + + / 2 2 4 3 / 1 1 3 4 / 1 1 4 4 / 2 2 3 3");
    wait(SETTLE_SECONDS);
    EXPECT_EQ(text(), "+ + + + / + + 4 3 / + 3 3 4 / 2 2 4 4 / 2 2 3 3");
    EXPECT_FALSE(board->acceptsInput());
    wait(SETTLE_SECONDS);
    EXPECT_EQ(counters(), "nbColor0=3 nbColor1=4 nbColor2=4 nbCombos=2 nbTiles=11");
    EXPECT_FALSE(board->acceptsInput());
    wait(SETTLE_SECONDS);
    EXPECT_TRUE(board->acceptsInput());
    // The move pays 10 for each of its three tiles, each square 50 for each of its four.
    EXPECT_EQ(host.score, 30 + 200 + 200);
    EXPECT_EQ(host.nbMovesSpent, 1);
    EXPECT_EQ(screen->position(), Point{});
    EXPECT_THAT(sounds, ElementsAre("sndTile0", "sndTile0", "sndTile0b", "sndCombo4", "sndCombo4"));
}

TEST_F(Settling, SquaresClearEveryFreeTileOfTheirColoursAsOneCombo) {
    // The scores of the first three boards are 50 a cleared tile, for 7, 10 and 3 of them. In the
    // third the s4 inside the square only drops to s3 and is not paid, and it keeps the cell below
    // it empty.
    const struct {
        const char* board;
        const char* left;
        int score;
    } cases[] = {
        {"0 0 0 1 / 0 0 0 2 / 3 4 1 0", "+ + + + / + + + 1 / 3 4 1 2", 350},
        {"0 0 1 1 / 0 0 1 1 / 1 2 3 0", "+ + + + / + + + + / + 2 3 +", 500},
        {"0s4 0 1 0s4 / 0 0 2 3", "0s3 + 1 0s4 / . + 2 3", 150},
        {"0a 0 0a 1 / 0c2 0 2 0c3", "+ + 0a 1 / 0c2 + 2 0c3", 250},
    };
    for (const auto& [tiles, left, score] : cases) {
        start(tiles);
        board->movePieces();
        wait(SETTLE_SECONDS);
        EXPECT_EQ(text(), left);
        EXPECT_EQ(host.score, score) << tiles;
        EXPECT_EQ(host.reported.nbCombos, 1) << tiles;
    }
}

TEST_F(Settling, ASquareThatItsClearCannotChangeLetsTheBoardSettle) {
    // Such a square would still stand after its clear, so firing it would repeat forever and input
    // would never open.
    const struct {
        const char* board;
        bool disableCombo;
    } cases[] = {{"0c0 0c1 0 / 0c2 0c3 1", false}, {"0s4 0s4 1 / 0s4 0s4 2", false}, {"0 0 / 0 0", true}};
    for (const auto& [tiles, disableCombo] : cases) {
        start(tiles, {.disableCombo = disableCombo});
        board->movePieces();
        wait(SETTLE_SECONDS);
        EXPECT_TRUE(board->acceptsInput()) << tiles;
        EXPECT_EQ(text(), tiles);
    }
}

TEST_F(Settling, WithCombosDisabledALineIsAPlainMove) {
    start("0 0 0 1", {.disableCombo = true});
    touch({{0, 0}, {1, 0}, {2, 0}});
    // As a combo this line would have cleared the whole row, the 1 included.
    EXPECT_EQ(text(), "+ + + 1");
}

TEST_F(Settling, ASquareUnselectsWhatWasPickedDuringABoostersFall) {
    start("0 0 1 / 0 0 2 / 3 4 3");
    useBooster(BoosterType::DelOne, {2, 0});
    touch({{0, 2}, {2, 2}});
    wait(SETTLE_SECONDS);
    EXPECT_THAT(selectedCells(), IsEmpty());
}

TEST_F(Settling, AHeldSquareWaitsAndSoDoesTheEnd) {
    playChain();
    Groups held;
    board->startCombo4CB.connect(owner, [&](const Groups& squares) {
        held = squares;
        // Unhooks itself so that only the first square is held and the second one plays on its
        // own.
        board->startCombo4CB.disconnect(owner);
    });
    wait(3);
    EXPECT_EQ(held, (Groups{{{0, 2}, {1, 2}, {0, 3}, {1, 3}}}));
    EXPECT_FALSE(board->acceptsInput());
    board->setGameEnded(true);
    EXPECT_EQ(host.score, 30);

    board->resumeCombo4(held);
    wait(SETTLE_SECONDS);
    EXPECT_EQ(host.nbEnds, 0);
    wait(SETTLE_SECONDS);
    EXPECT_EQ(host.score, 430);
    EXPECT_EQ(host.nbEnds, 1);
}

TEST_F(Settling, AMoveDuringABoostersFallReplacesThePendingCheck) {
    start("0 0 1 0 2");
    host.nbSettles = 0;
    useBooster(BoosterType::DelOne, {4, 0});
    wait(0.5);
    touch({{0, 0}, {1, 0}, {3, 0}});
    wait(0.5);
    EXPECT_FALSE(board->acceptsInput());
    wait(3);
    // The move takes over the settling that the booster began, so the board settles once, not
    // twice.
    EXPECT_EQ(host.nbSettles, 1);
}

TEST_F(Settling, AnEndDeclaredInTheMiddleOfAClearIsReportedOnceAtRest) {
    for (const bool isErased : {false, true}) {
        start("0 0 0 / 1 2s1 3");
        host.onReport = [&] { board->setGameEnded(true); };
        if (isErased)
            useBooster(BoosterType::DelOne, {1, 1});
        else
            touch({{0, 0}, {1, 0}, {2, 0}});
        EXPECT_EQ(host.nbEnds, 0);
        wait(5);
        board->setGameEnded(true);
        EXPECT_EQ(host.nbEnds, 1);
    }
}

TEST_F(Settling, AnEndAtRestIsReportedAtOnceAndAContinueAllowsAnother) {
    start("0 1 2");
    board->setGameEnded(true);
    EXPECT_EQ(host.nbEnds, 1);
    tap(stagePointOf({0, 0}));
    touch({{0, 0}});
    EXPECT_THAT(selectedCells(), IsEmpty());

    board->setGameEnded(false);
    tap(stagePointOf({0, 0}));
    EXPECT_EQ(selectedCells().size(), 1);
    board->setGameEnded(true);
    EXPECT_EQ(host.nbEnds, 2);
}

TEST_F(Settling, TheSettleHookHasTheLastWordOnTheEnd) {
    start("0 0 0");
    int nbCalls = 0;
    board->endCombo4CB.connect(owner, [&] { ++nbCalls; });
    touch({{0, 0}, {1, 0}, {2, 0}});
    board->setGameEnded(true);
    wait(SETTLE_SECONDS);
    EXPECT_EQ(nbCalls, 1);
    // With a listener on endCombo4CB the settling does not report the end by itself; a later call
    // at rest does.
    EXPECT_EQ(host.nbEnds, 0);
    board->setGameEnded(true);
    EXPECT_EQ(host.nbEnds, 1);
}

TEST_F(Settling, ABoardDisposedInTheMiddleOfASquareLeavesNothingBehind) {
    playChain();
    wait(SETTLE_SECONDS + 0.1);
    const int score = host.score;
    board->dispose();
    board->dispose();
    EXPECT_EQ(screen->nbChildren(), 1);
    EXPECT_EQ(KlnCore::clips.size(), 0);
    wait(0.5);
    EXPECT_EQ(runtime.tweens().nbTweens(), 0);
    EXPECT_EQ(screen->position(), Point{});
    wait(2);
    EXPECT_EQ(host.score, score);
}

class AutoPlay : public BoardTest {
protected:
    void startLevel(const BoardSetup& setup, int iLevel, bool isTimed = false) {
        const auto playLevel = [this](int next) { opened.push_back(next); };
        start(setup, {.objIA = {.record = record, .iLevel = iLevel, .isTimed = isTimed, .playLevel = playLevel}});
        host.onReport = [this] { board->setGameEnded(board->nbMoves() == 2); };
    }

    std::shared_ptr<AutoPlayRecord> record = std::make_shared<AutoPlayRecord>(4, 2);
    std::vector<int> opened;
};

TEST_F(AutoPlay, PlaysEachLevelAsOftenAsAskedThenStops) {
    for (const int iLevel : {3, 3, 4, 4}) {
        EXPECT_FALSE(record->stop);
        startLevel(boardText::setupOf(boardText::parse("0 0 0 1")), iLevel, iLevel == 4);
        // The first move is the line, which clears the row for 80. These colours then leave three
        // 2s that form no line, worth 30.
        board->nextForcedColors = Grid<int>::fromRows({{2, 2, 3, 2}});
        wait(10);
        EXPECT_EQ(host.score, 80 + 30);
        EXPECT_EQ(host.nbMovesSpent + host.nbEnds, 0);
    }
    EXPECT_THAT(opened, ElementsAre(3, 4, 4));
    EXPECT_TRUE(record->stop);
    using testing::Pair;
    // A timed level records seconds rather than moves.
    const auto twoMovesLater = testing::DoubleNear(3 + 2 * SETTLE_SECONDS, 1e-6);
    EXPECT_THAT(record->results, ElementsAre(Pair("level3_h_0", 2), Pair("level3_h_1", 2),
                                             Pair("level4_t_0", twoMovesLater), Pair("level4_t_1", twoMovesLater)));
}

TEST_F(AutoPlay, SkipsAPatternAndGivesUpOnABoardWithoutAMove) {
    startLevel({.patternGrid = Grid<int>(6, 6)}, 0);
    wait(10);
    startLevel(boardText::setupOf(boardText::parse("0 0 1 L1")), 0);
    wait(10);
    // The patterned board opens level 0 again without leaving a result; the board with no three
    // free tiles of a colour records 0 moves and goes on to level 1.
    EXPECT_THAT(opened, ElementsAre(0, 1));
    EXPECT_THAT(record->results, ElementsAre(testing::Pair("level0_h_0", 0)));
}

} // namespace
