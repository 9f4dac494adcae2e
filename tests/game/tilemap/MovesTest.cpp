/*
 * Plays moves and boosters on small boards written as text, then compares the board left behind,
 * the score and the counters of the host. The large tables cover combos, plain moves, locks,
 * screws, tires and tiles that ask for a combo; the smaller tests cover refusals, slides, hooks,
 * refills and patterns. start comes first in each case, and the host is set up after it, before
 * the touches.
 */
#include "game/Registry.h"
#include "game/tilemap/BoardExtras.h"
#include "support/BoardTest.h"

#include <gmock/gmock.h>

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Moves = BoardTest;

// What a case leaves behind. In the board text, + is a tile that came in as a refill and a dot is
// a cell that stayed empty, as under a screwed tile.
struct Outcome {
    const char* left;
    int score;
    // Counters in a fixed order, with the ones at zero left out.
    const char* counters;
};

TEST_F(Moves, ClearScoreAndCount) {
    // A plain move scores 10 a tile and a combo 20. Tiles are counted when hit, even if they stay:
    // in the blast that turns 1s2 into 1s1, the screwed tile is the fourth, hence 4 * 20 = 80. A
    // line blocked by tires clears nothing and scores 0, but still counts as a combo and costs a
    // move.
    const struct {
        const char* name;
        const char* board;
        CellList taps;
        Outcome outcome;
        // Cases that name no combo use the line across.
        int combo = CB_HORIZONTAL;
    } cases[] = {
        {"three tiles anywhere, which shake no screw loose",
         "1 2 0 / 0 3s4 4 / 2 0 1",
         {{0, 1}, {2, 0}, {1, 2}},
         {"+ 2 + / 1 3s4 4 / 2 . 1", 30, "nbColor0=3 nbTiles=3"}},
        {"a line that the deck lacks",
         "0 0 0 1",
         {{0, 0}, {1, 0}, {2, 0}},
         {"+ + + 1", 30, "nbColor0=3 nbTiles=3"},
         CB_VERTICAL},
        {"a line across, over a hole",
         "1 2 3 4 1 / 0 0 0 # 2",
         {{2, 1}, {0, 1}, {1, 1}},
         {"+ + + 4 + / 1 2 3 # 1", 80, "nbColor0=3 nbColor2=1 nbCombos=1 nbTiles=4"}},
        {"a line down, between tires",
         "1 / 2t / 3 / 0 / 0 / 0 / 4t / 1",
         {{0, 3}, {0, 4}, {0, 5}},
         {"+ / + / + / + / 1 / 2t / 4t / 1", 80, "nbColor0=3 nbColor3=1 nbCombos=1 nbTiles=4"},
         CB_VERTICAL},
        {"a line whose middle has tires", "0 0t 0 1", {{0, 0}, {1, 0}, {2, 0}}, {"0 0t 0 1", 0, "nbCombos=1"}},
        {"a corner, through tires",
         "1t 2 3 / 0 3 4 / 0 0 2t",
         {{0, 1}, {0, 2}, {1, 2}},
         {"+ + + / + 2 3 / + 3 4", 100, "nbColor0=3 nbColor1=1 nbColor2=1 nbCombos=1 nbTiles=5"},
         CB_L_UP_RIGHT},
        {"a diagonal",
         "0 1 2 / 3 0 1 / 4 2 0",
         {{0, 0}, {1, 1}, {2, 2}},
         {"+ + + / 3 + + / 4 2 2", 100, "nbColor0=3 nbColor1=2 nbCombos=1 nbTiles=5"},
         CB_DIAG_DOWN_RIGHT},
        {"locks break in one go",
         "0 0 0 L1 L3 / 1 2 3 L2 4",
         {{0, 0}, {1, 0}, {2, 0}},
         {"+ + + + + / 1 2 3 L2 4", 100, "nbColor0=3 nbLock=2 nbCombos=1 nbTiles=5"}},
        {"a screw comes off in the blast and one beside it",
         "0 0 0 1s2 / 1 2s4 3 4 / 2 3s4 4 1",
         {{0, 0}, {1, 0}, {2, 0}},
         {"+ + + 1s1 / 1 2s3 3 4 / 2 3s4 4 1", 80, "nbColor0=3 nbColor1=1 nbCombos=1 nbTiles=4"}},
        {"a last screw frees its column",
         "1 2 3 4 / 4s1 3s2 2 1 / 0 0 0 2s1",
         {{0, 2}, {1, 2}, {2, 2}},
         {"+ 2 + 4 / 1 3s1 3 1 / 4 . 2 2", 80, "nbColor0=3 nbColor2=1 nbScrews=2 nbCombos=1 nbTiles=4"}},
        {"combo-only tiles go with their own combo alone",
         "0c0 0 0 1c0 2c5",
         {{0, 0}, {1, 0}, {2, 0}},
         {"+ + + + 2c5", 100, "nbColor0=3 nbColor1=1 nbColor2=1 nbCombo0=2 nbCombos=1 nbTiles=5"}},
        {"an any-combo tile goes only as one of the three",
         "0a 0 0 0a 1",
         {{0, 0}, {1, 0}, {2, 0}},
         {"+ + + 0a +", 80, "nbColor0=3 nbColor1=1 nbAnyComb=1 nbCombos=1 nbTiles=4"}},
    };
    for (const auto& [name, tiles, taps, outcome, combo] : cases) {
        SCOPED_TRACE(name);
        start(tiles);
        // One combo in the third slot and nothing else, so no other shape can match and the slot
        // is shown not to matter.
        host.slots = {NO_COMBO, NO_COMBO, combo, NO_COMBO};
        touch(taps);
        EXPECT_EQ(text(), outcome.left);
        EXPECT_EQ(host.score, outcome.score);
        EXPECT_EQ(counters(), outcome.counters);
        EXPECT_EQ(host.nbMovesSpent, 1);
        EXPECT_THAT(selectedCells(), IsEmpty());
    }
}

TEST_F(Moves, AreRefusedWithoutCostWhenATileAsksForAnotherCombo) {
    // The first board forms a line, but its middle tile wants combo 1. The other two form no combo
    // at all, while one of their tiles goes only with a combo.
    for (const char* tiles : {"0 0c1 0 1 / 1 2 3 4", "0 0a 1 2 / 1 2 0 4", "0 0c0 1 2 / 1 2 0 4"}) {
        start(tiles);
        // Each board has exactly three tiles of colour 0, so this list is the whole move.
        touch(findTiles(board->cells(), [](const TileState& tile) { return tile.type == 0; }));
        // Input is shut while the refusal plays and opens again once the board has settled.
        EXPECT_FALSE(board->acceptsInput());
        wait(SETTLE_SECONDS);
        EXPECT_TRUE(board->acceptsInput());
        EXPECT_EQ(text(), tiles);
        EXPECT_EQ(host.score + host.nbMovesSpent, 0);
        EXPECT_THAT(selectedCells(), IsEmpty());
    }
}

TEST_F(Moves, BoostersClearForFreeAndLeaveInputOpen) {
    using enum BoosterType;
    // Line scores 20 a tile, OneColor 50 and DelOne 10; the first two also count as a combo.
    // OneColor takes the any-combo tile it is aimed at but leaves the other one, and takes a
    // single screw off 0s4. DelOne removes a tile outright, whatever screws or lock it has, and
    // shakes no screw beside it.
    const struct {
        BoosterType type;
        const char* board;
        Cell target;
        Outcome outcome;
    } cases[] = {
        {Line,
         "0 1a 2c0 3t 4",
         {4, 0},
         {"+ + + 3t 4", 60, "nbColor0=1 nbColor1=1 nbColor2=1 nbCombo0=1 nbAnyComb=1 nbCombos=1 nbTiles=3"}},
        {Line, "L2 1s4 / 2s4 3", {0, 0}, {"+ 1s3 / 2s3 3", 40, "nbColor1=1 nbLock=1 nbCombos=1 nbTiles=2"}},
        {OneColor,
         "0a 0s4 1 0 / 2 0a 0c1 3",
         {0, 0},
         {"+ 0s3 1 + / 2 0a 0c1 3", 150, "nbColor0=3 nbAnyComb=1 nbCombos=1 nbTiles=3"}},
        {DelOne, "1 2s4 / 0s4 3", {0, 1}, {"+ 2s4 / 1 3", 10, "nbColor0=1 nbScrews=1 nbTiles=1"}},
        {DelOne, "L3 1", {0, 0}, {"+ 1", 10, "nbLock=1 nbTiles=1"}},
        {DelOne, "0c5 1", {0, 0}, {"+ 1", 10, "nbColor0=1 nbCombo5=1 nbTiles=1"}},
    };
    for (const auto& [type, tiles, target, outcome] : cases) {
        SCOPED_TRACE(tiles);
        start(tiles);
        useBooster(type, target);
        EXPECT_EQ(text(), outcome.left);
        EXPECT_EQ(host.score, outcome.score);
        EXPECT_EQ(counters(), outcome.counters);
        EXPECT_EQ(host.nbBoostersSpent, 1);
        EXPECT_EQ(host.nbMovesSpent, 0);
        EXPECT_TRUE(board->acceptsInput());
    }
}

TEST_F(Moves, TheColourBoosterStaysArmedOnALock) {
    start("L1 0");
    useBooster(BoosterType::OneColor, {0, 0});
    // A lock has no colour to clear, so the booster is not spent and can be aimed again.
    EXPECT_EQ(host.booster, BoosterType::OneColor);
    EXPECT_EQ(text(), "L1 0");
}

TEST_F(Moves, ASlideRestartsAtAnotherColourAndPlaysTheThirdTileSilently) {
    start("0 0 1 1 1 2");
    pointer.press(stagePointOf({0, 0}));
    pointer.move(stagePointOf({1, 0}));
    EXPECT_EQ(selectedCells(), (CellList{{0, 0}, {1, 0}}));
    // Colour 1 cannot join the two tiles of colour 0, so the selection starts over from here.
    pointer.move(stagePointOf({2, 0}));
    EXPECT_EQ(selectedCells(), (CellList{{2, 0}}));
    // One jump over three cells: the tiles passed on the way are picked up, which completes the
    // line before the pointer reaches the 2.
    pointer.move(stagePointOf({5, 0}));
    EXPECT_EQ(text(), "+ + + + + +");
    // Two tiles of each colour sound. The third 1 adds no sndTile1, and the last entry belongs to
    // the combo.
    EXPECT_THAT(sounds, ElementsAre("sndTile0", "sndTile0", "sndTile1", "sndTile1", "sndTile1c"));
}

TEST_F(Moves, ADiagonalSlideSlipsBetweenTheTilesBesideIt) {
    start("0 1 / 2 0");
    pointer.press(stagePointOf({0, 0}));
    // The straight path runs through the corner where four cells meet. Had it touched the 1 or the
    // 2, the selection would have restarted there.
    pointer.move(stagePointOf({1, 1}));
    EXPECT_EQ(selectedCells(), (CellList{{0, 0}, {1, 1}}));
}

TEST_F(Moves, LockedScrewedAndSelectedTilesIgnoreATouch) {
    start("0 L1 0s4 0 0");
    // The last two taps hit the tile already selected. Counted again, they would make three and
    // play a move.
    touch({{0, 0}, {1, 0}, {2, 0}, {0, 0}, {0, 0}});
    EXPECT_EQ(selectedCells(), (CellList{{0, 0}}));
    EXPECT_THAT(sounds, ElementsAre("sndTile0"));
}

TEST_F(Moves, ATileOnItsWayOutCannotBeTaken) {
    start("0 1 2");
    Tile& erased = *board->tileAt({0, 0});
    useBooster(BoosterType::DelOne, {0, 0});
    // A booster leaves input open, so it is the state of the leaving tile that must keep it from
    // being used. Had Line gone off, the text would be + + +.
    host.booster = BoosterType::Line;
    tap(stagePointOf({0, 0}));
    erased.dispatch(EventType::PointerOver);
    EXPECT_EQ(text(), "+ 1 2");
}

TEST_F(Moves, HooksHearOfAMoveBeforeItsTilesGo) {
    std::vector<std::string> heard;
    for (const int combo : {CB_HORIZONTAL, CB_VERTICAL}) {
        start("0 0 0");
        host.slots = {combo, combo, combo, combo};
        // The text is read inside the hook, so it shows the board at the moment of the call, with
        // the three tiles still in place.
        board->comboCB.connect(owner, [&] { heard.push_back("combo " + text()); });
        board->noComboCB.connect(owner, [&] { heard.push_back("plain " + text()); });
        touch({{0, 0}, {1, 0}, {2, 0}});
    }
    EXPECT_THAT(heard, ElementsAre("combo 0 0 0", "plain 0 0 0"));
}

TEST_F(Moves, StepTheMultiplierWhileItIsActive) {
    // Last column 2 makes a line, 3 a plain move. A combo adds 0.2; a plain move takes 0.2 off in
    // a moves game, but not below 0.2, and changes nothing in other games. An empty value means
    // that the multiplier is off, and it stays off.
    const struct {
        int lastCol;
        bool isMovesGame;
        std::optional<double> before;
        std::optional<double> after;
    } cases[] = {{2, false, 0, 0.2}, {3, true, 0.4, 0.2}, {3, true, 0.2, 0.2}, {3, false, 0.4, 0.4}, {2, true, {}, {}}};
    for (const auto& [lastCol, isMovesGame, before, after] : cases) {
        start("0 0 0 0");
        host.isMovesGame = isMovesGame;
        host.multiplier = before;
        touch({{0, 0}, {1, 0}, {lastCol, 0}});
        EXPECT_EQ(host.multiplier, after);
    }
}

TEST_F(Moves, RefillsBringLocksAndAnyComboTilesOnlyOnCollectMissions) {
    for (const auto& [isCollecting, hasLock] : {std::pair(true, true), {true, false}, {false, true}, {false, false}}) {
        start("0 1 2 3 4 0 1");
        host.isCollecting = isCollecting;
        board->hasLock = hasLock;
        // Just one of the two kinds is allowed at a time, so the check on the sum below also shows
        // that the other kind did not come.
        board->hasAnyComb = !hasLock;
        for (int i = 0; i < 15; ++i)
            useBooster(BoosterType::Line, {0, 0});
        // More than the three that a board may hold, so each one taken has made room for another.
        const int nbInserted = hasLock ? host.reported.nbLock : host.reported.nbAnyComb;
        EXPECT_TRUE(isCollecting ? nbInserted > 3 : nbInserted == 0) << counters();
        EXPECT_EQ(host.reported.nbLock + host.reported.nbAnyComb, nbInserted);
    }
}

TEST_F(Moves, ThePatternIsCheckedAgainstWhereTilesWillLand) {
    BoardSetup setup = boardText::setupOf(boardText::parse("4 1 2 / 0 0 0"));
    // The cells with 4 and 1 are the ones reported. Those tiles start one row too high, so both
    // cells are wrong at first.
    setup.patternGrid = Grid<int>::fromRows({{5, 6, 5}, {4, 1, 5}});
    start(setup);
    EXPECT_FALSE(board->checkPattern());
    EXPECT_EQ(host.patternCells, (std::map<Cell, bool>{{{0, 1}, false}, {{1, 1}, false}}));
    // Clearing the bottom row lets the 4 and the 1 drop onto their cells. The check goes by the
    // landing cells, so it need not wait for the fall.
    touch({{0, 1}, {1, 1}, {2, 1}});
    EXPECT_TRUE(board->checkPattern());
    EXPECT_EQ(host.patternCells, (std::map<Cell, bool>{{{0, 1}, true}, {{1, 1}, true}}));

    start("0 1");
    // A board without a pattern does not count as a finished one.
    EXPECT_FALSE(board->checkPattern());
}

TEST_F(Moves, TheAutoMatchSearchPlaysOnlyCombos) {
    start("0 1 0 1 / 2 0 3 1 / 3 2 4 1");
    // There are three tiles of colour 0 here, but they form no combo, so the search leaves them
    // alone.
    EXPECT_FALSE(checkAutoMatches(*board, *board->tileAt({0, 0})));
    EXPECT_EQ(host.score, 0);

    // Taken before the match, so the list still holds the three tiles about to go: 12 - 3 = 9
    // remain after the clean-up.
    std::vector<TilePtr> tiles = board->field().tiles();
    EXPECT_TRUE(checkAutoMatches(*board, *board->tileAt({3, 0})));
    EXPECT_EQ(text(), "0 1 0 + / 2 0 3 + / 3 2 4 +");
    removeUselessTiles(tiles);
    EXPECT_EQ(tiles.size(), 9);
    // Several tiles share the bottom row; the one in the first column is returned.
    EXPECT_EQ(getBottomDownTile(tiles)->cell, (Cell{0, 2}));
}

} // namespace
