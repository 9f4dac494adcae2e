/*
 * Checks the board rules as plain functions on cells, mostly without a running game. parse turns a
 * text into cells, with rows parted by slashes, a rule reads or changes them, and write or
 * writeMarks gives a text to compare. In that text a dot is an empty cell and # a cell that holds
 * no tile, while letters after a colour mark special tiles. The move search tests run on the
 * RuntimeTest fixture; the other random draws start from seed 1.
 */
#include "game/meta/MissionVO.h"
#include "game/tilemap/BoardExtras.h"
#include "game/tilemap/rules/Impact.h"
#include "game/tilemap/rules/MoveSearch.h"
#include "support/BoardText.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <set>

using namespace game;
using boardText::parse;
using boardText::write;
using boardText::writeMarks;
using testing::ElementsAre;

namespace {

TEST(ComboShapes, EachShapeIsKnownInAnyOrderAndClearsItsCells) {
    const struct {
        ComboId id;
        Triple triple;
        const char* cleared;
    } cases[] = {
        {CB_HORIZONTAL, {{{1, 1}, {2, 1}, {3, 1}}}, ". . . . . / 1 1 2 1 1 / . . . . . / . . . . ."},
        {CB_VERTICAL, {{{1, 1}, {1, 2}, {1, 3}}}, ". 1 . . . / . 1 . . . / . 2 . . . / . 1 . . ."},
        {CB_L_UP_RIGHT, {{{2, 1}, {2, 2}, {3, 2}}}, ". . 1 . . / . . 1 . . / . . 1 1 1 / . . . . ."},
        {CB_L_DOWN_LEFT, {{{1, 1}, {2, 1}, {2, 2}}}, ". . . . . / 1 1 1 . . / . . 1 . . / . . 1 . ."},
        {CB_L_UP_LEFT, {{{1, 2}, {2, 1}, {2, 2}}}, ". . 1 . . / . . 1 . . / 1 1 1 . . / . . . . ."},
        {CB_DOWN_RIGHT, {{{2, 1}, {2, 2}, {3, 1}}}, ". . . . . / . . 1 1 1 / . . 1 . . / . . 1 . ."},
        {CB_DIAG_DOWN_RIGHT, {{{1, 1}, {2, 2}, {3, 3}}}, "1 2 . . . / . 1 2 . . / . . 1 2 . / . . . 1 1"},
        {CB_DIAG_UP_RIGHT, {{{2, 2}, {3, 1}, {4, 0}}}, ". . . 2 1 / . . 2 1 . / . 2 1 . . / 1 1 . . ."},
    };
    const Cells board(5, 4, {TileState{}});
    for (auto [id, triple, cleared] : cases) {
        SCOPED_TRACE(id);
        // next_permutation reports false once it wraps to ascending order, so each triple must be
        // listed ascending, column before row, for all six orders to be tried.
        do {
            for (int other = 0; other < NB_COMBOS; ++other)
                EXPECT_EQ(recogniseShape(triple, {NO_COMBO, NO_COMBO, NO_COMBO, other}).has_value(), other == id);
            // A 2 in the expected marks is a cell that the clear lists twice, such as the middle
            // of the horizontal line.
            EXPECT_EQ(writeMarks(board, clearedCells(board, recogniseShape(triple, {id}).value())), cleared);
        } while (std::ranges::next_permutation(triple).found);
    }
}

TEST(ComboShapes, TilesThatDoNotTouchFormNone) {
    for (const Triple triple :
         {Triple{{{0, 0}, {1, 0}, {3, 0}}}, {{{0, 0}, {0, 2}, {2, 2}}}, {{{0, 0}, {1, 1}, {2, 0}}}})
        EXPECT_FALSE(recogniseShape(triple, {0, 1, 2, 3}) || recogniseShape(triple, {4, 5, 6, 7}));
}

TEST(Impact, PushesAwayFromTheBlastAndHarderCloseToIt) {
    // The expected values add one over the distance for each blast cell and axis. Columns 0 and 1
    // push by 1/2 and 1, giving 1.5, while four cells one row above give 4, so the cell listed
    // twice counts twice.
    const Impact beside = impactOn({2, 1}, {{0, 0}, {1, 0}, {2, 0}, {2, 0}});
    EXPECT_EQ(beside.iImpact, 1.5);
    EXPECT_EQ(beside.jImpact, 4);
    EXPECT_TRUE(beside.isNextToBlast);

    const Impact acrossACorner = impactOn({0, 0}, {{1, 1}});
    EXPECT_EQ(acrossACorner.iImpact, -1);
    EXPECT_FALSE(acrossACorner.isNextToBlast);
}

TEST(Gravity, SettlesOneSegmentAndRefillsDownToTheFirstScrew) {
    // Rows count from the top. Tiles drop past a # but stop at an s tile, which stays put and also
    // keeps refills out of the cells below it. Refills come lowest first, and a # further down
    // adds one to the height: in the second case the only hole is row 0, yet its height is 2.
    const struct {
        const char* column;
        int row;
        const char* settled;
        std::vector<std::pair<int, int>> rowsAndHeights;
    } cases[] = {
        {"0 / 1 / 2 / . / . / 3", 4, ". / . / 0 / 1 / 2 / 3", {{1, 1}, {0, 2}}},
        {"0 / 1 / 2 / # / . / 3", 4, ". / 0 / 1 / # / 2 / 3", {{0, 2}}},
        {"# / 1 / . / #", 2, "# / . / 1 / #", {{1, 2}}},
        {"0 / 1 / 2s4 / 3 / . / 4", 4, "0 / 1 / 2s4 / . / 3 / 4", {}},
        {"0 / . / 2s4 / 3 / .", 1, ". / 0 / 2s4 / 3 / .", {{0, 1}}},
        {"0s1 / 1 / .", 2, "0s1 / . / 1", {}},
    };
    for (const auto& [column, row, settled, rowsAndHeights] : cases) {
        Cells cells = parse(column);
        affectAbove(cells, {0, row});
        EXPECT_EQ(write(cells), settled);
        std::vector<std::pair<int, int>> refills;
        for (const Refill& refill : planRefill(cells, 0))
            refills.emplace_back(refill.cell.row, refill.height);
        EXPECT_EQ(refills, rowsAndHeights) << column;
    }
}

TEST(Gravity, TheRefillWrapsAroundFromItsStartColumn) {
    CellList order;
    for (const Refill& refill : planRefill(parse(". . . / 0 . 0"), 1))
        order.push_back(refill.cell);
    EXPECT_EQ(order, (CellList{{1, 1}, {1, 0}, {2, 0}, {0, 0}}));
}

TEST(Squares, FireLowestFirstUnlessTheirClearCannotChangeThem) {
    // Each square is named by its top left cell. The two boards with four s4 tiles differ in where
    // the free 0 lies: sharing a side with the square it lets the square fire, touching only a
    // corner it does not.
    const struct {
        const char* board;
        CellList corners;
    } cases[] = {
        {"1 1 2 2 / 1 1 2 2 / 3 4 2 2", {{2, 1}, {0, 0}, {2, 0}}},
        {"L1 L1 / L1 L1", {}},
        {"0 0 / 0 #", {}},
        {"0t 0a / 0s4 0c1", {{0, 0}}},
        {"0a 0a / 0a 0a", {{0, 0}}},
        {"0c0 0c1 0 / 0c2 0c3 1", {}},
        {"0s4 0s4 1 / 0s4 0s4 2 / 3 4 0", {}},
        {"0s4 0s4 0 / 0s4 0s4 2", {{0, 0}}},
        {"0c0 0c0 / 0c0 0s2", {{0, 0}}},
    };
    for (const auto& [board, corners] : cases) {
        CellList found;
        for (const CellList& square : findFiringSquares(parse(board)))
            found.push_back(square.front());
        EXPECT_EQ(found, corners) << board;
    }
}

TEST(StartingTiles, FollowTheCodeThenTheForcedColourThenTheMapColour) {
    Random random(1);
    // With one colour a draw can only give 0. Code 3 beats the forced colour 2; code 5 takes the
    // forced 2, then the map's 1 where the forced colour is 5, and the draw where the map says 7.
    // Code 15 gives 1c3, as combos count from 12, and 99 ends as a plain tile.
    const BoardSetup setup{.nbRows = 2,
                           .nbCols = 6,
                           .nbColors = 1,
                           .specialGrid = Grid<int>::fromRows({{3, 5, 5, 5, 6, 99}, {7, 11, 15, 20, 21, 22}}),
                           .mapColorsGrid = Grid<int>::fromRows({{1, 1, 1, 7, 1, 1}, {1, 1, 1, 2, 3, 4}}),
                           .forcedColors = Grid<int>::fromRows({{2, 2, 5, 5, 5, 5}, {5, 5, 5, 5, 5, 5}})};
    EXPECT_EQ(write(drawStartingTiles(setup, random)), "3 2 1 0 # 1 / L1 L5 1c3 2a 3s4 4t");
}

TEST(StartingTiles, HoldNoSquareThatADrawCanAvoid) {
    Random random(1);
    BoardSetup setup{.nbColors = 3, .specialGrid = Grid<int>(6, 6, cellCode::PLAIN)};
    // Colour 4 lies outside the three drawn colours, so these four cells form the one square that
    // no draw can avoid.
    for (const Cell cell : SQUARE)
        setup.specialGrid[cell] = 4;
    std::set<int> colors;
    for (int i = 0; i < 20; ++i) {
        const Cells cells = drawStartingTiles(setup, random);
        EXPECT_EQ(getAlignedTileType(cells, SQUARE).size(), 1);
        colors.insert(tileIn(cells, {5, 5})->type);
    }
    EXPECT_THAT(colors, ElementsAre(0, 1, 2));
    EXPECT_EQ(write(drawStartingTiles({.nbRows = 2, .nbCols = 2, .nbColors = 1}, random)), "0 0 / 0 0");
}

TEST(StartingTiles, RefuseASetupThatContradictsItself) {
    Random random(1);
    for (const BoardSetup& setup : {BoardSetup{.nbRows = 0}, {.nbColors = 6}, {.patternGrid = Grid<int>(6, 5)}})
        EXPECT_THROW(drawStartingTiles(setup, random), std::invalid_argument);
}

TEST(StartingTiles, ComeFromAMissionsGrids) {
    MissionVO mission;
    mission.map = Grid<int>::fromRows({{5, 6, 7}, {0, 1, 21}});
    mission.mapColors = Grid<int>::fromRows({{4, 4, 4}, {4, 4, 3}});
    Random random(1);
    EXPECT_EQ(write(drawStartingTiles(setupOf(mission), random)), "4 # L1 / 0 1 3s4");
}

TEST(Insertion, ComesSlowerAsTheBoardFillsAndStopsAtThree) {
    Random random(1);
    const auto meanWait = [&](int nbOnMap) {
        constexpr int NB_RUNS = 2000;
        int nbTiles = 0;
        for (int run = 0; run < NB_RUNS; ++run) {
            Insertion insertion;
            insertion.nbOnMap = nbOnMap;
            do
                ++nbTiles;
            while (!insertion.advance(random));
            EXPECT_EQ(insertion.nbOnMap, nbOnMap + 1);
        }
        return 1.0 * nbTiles / NB_RUNS;
    };
    // One step to start, then six on average at the chance that the announced tile leaves.
    EXPECT_NEAR(meanWait(0), 1 + 6 / 0.65, 0.3);
    // The chance per step falls with the tiles on the map, from 0.65 at one to 0.3 at two, so this
    // wait averages about 21.5 steps against 10.2 from an empty map.
    EXPECT_NEAR(meanWait(1), 1 / 0.65 + 6 / 0.3, 0.7);

    Insertion crowded;
    crowded.nbOnMap = 2;
    for (int i = 0; i < 1000; ++i)
        ASSERT_FALSE(crowded.advance(random));
    // The announced tile already counts as the third, and at three it no longer leaves.
    EXPECT_EQ(crowded.nbOnMap, 3);
}

using MoveSearch = RuntimeTest;

TEST_F(MoveSearch, FindsLinesAcrossThenDown) {
    // A c0 tile joins a line across and a c1 tile a line down, so 3 3c1 3 is no line and 1c0 stays
    // out of the column above it. The s1 tile rules out the row of 4.
    const Cells cells = parse("0 0   0   1 / 2 2c0 2   1 / 3 3c1 3   1c1 / 4 4   4s1 1c0");
    EXPECT_THAT(getDoableCombos(cells), ElementsAre(Triple{{{0, 1}, {1, 1}, {2, 1}}}, Triple{{{0, 0}, {1, 0}, {2, 0}}},
                                                    Triple{{{3, 2}, {3, 1}, {3, 0}}}));
}

TEST_F(MoveSearch, PicksFreeTilesOfAColourThatHasEnoughOrGivesUp) {
    const Cells cells = parse("0 0 0a 0s1 L1 / 1 1 1 2 2");
    // Only two tiles of colour 0 are free here, so a search for three moves on to colour 1.
    EXPECT_EQ(writeMarks(cells, getClickableTiles(cells, 3, 0)), ". . . . . / 1 1 1 . .");
    EXPECT_EQ(writeMarks(cells, getClickableTiles(cells, 2, 2)), ". . . . . / . . . 1 1");
    EXPECT_THAT(getClickableTiles(cells, 4), testing::IsEmpty());
}

TEST(BoardExtras, WorkOnCells) {
    Cells cells = parse("0 L1 / 1 2t / # 3 / . 4s1");
    EXPECT_EQ(getRatioFreeTiles(cells), 0.5);
    affectAbove1(cells, {0, 3});
    EXPECT_EQ(getMapString(cells), " -1\n02\n 3\n14\n\n");
}

TEST(UpdateMissionVO, AnswersEveryCollectTypeWithItsCounter) {
    const UpdateMissionVO counters{
        .nbColor = {0, 0, 0, 1}, .nbCombo = {0, 0, 2}, .nbLock = 3, .nbAnyComb = 4, .nbScrews = 5, .nbCombos = 6};
    // Each counter below holds its place in the list of types, so an answer taken from the wrong
    // counter shows.
    int expected = 0;
    for (const char* type : {MissionVO::COLOR[0], MissionVO::COLOR[3], MissionVO::COMBO[2], MissionVO::LOCK,
                             MissionVO::ANY_COMB, MissionVO::SCREWS, MissionVO::COMBOS})
        EXPECT_EQ(counters.collected(type), expected++) << type;
    EXPECT_THROW(counters.counter("nbColor5"), std::out_of_range);
}

} // namespace
