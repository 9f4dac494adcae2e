/*
 * Runs the real level table through the game's own rules, to catch level data that cannot be
 * played to the end or that spoils a lesson. The fixture turns each level into a mission, indexed
 * by level number. Some tests look at the missions alone and others at starting tiles drawn from
 * them. Most lesson tests play the taps that a lesson points at with openingOf, over many seeds,
 * because a lesson has to work whatever tiles are drawn. footOf, goalsIn and isWithinReach
 * together tell whether a wanted tile can still be taken once it has sunk to the bottom.
 */
#include "game/meta/LevelTable.h"

#include "bot/Decks.h"
#include "game/Registry.h"
#include "game/tilemap/rules/Move.h"
#include "game/tilemap/rules/Squares.h"
#include "game/tilemap/rules/TileSupply.h"
#include "support/EnglishTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;
using Kind = Lesson::Kind;

constexpr int GREEN = 1;
constexpr int YELLOW = 4;
// How many random boards each lesson is tried on. The seed is the loop index, so a failure comes
// back on the next run.
constexpr int NB_SEEDS = 200;

struct Opening {
    Move move;
    /// Once the tiles have fallen, before any square goes off.
    Cells cells;
};

/// Plays the three tiles that the level's lesson points at.
Opening openingOf(const MissionVO& mission, const DeckSlots& deck, int seed) {
    // One supply deals both the starting tiles and the refill, so the seed settles the whole
    // opening.
    TileSupply supply(seed);
    Cells cells = supply.startingTiles(setupOf(mission));
    const CellList targets = mission.lesson.targets();
    const Move move = planMove(cells, {targets.at(0), targets.at(1), targets.at(2)}, deck);
    for (const Cell cell : move.clear.tiles)
        if (move.clear.removes(*cells[cell].tile))
            cells[cell].tile.reset();
    // A second pass, so that it works on a board where all the tiles of the move are already gone
    // and not just those removed so far.
    for (const Cell cell : move.clear.tiles)
        affectAbove(cells, cell);
    for (const NewTile& tile : supply.refill(cells, {.hasLock = mission.hasLock}))
        cells[tile.place.cell].tile = tile.state;
    return {move, cells};
}

/// The lowest cell of a column: where any of its tiles may end up.
Cell footOf(const Cells& cells, int col) {
    // Climbs from the bottom row past the holes. The column must have at least one cell that is no
    // hole, or the row would drop below 0.
    Cell cell = {col, cells.nbRows() - 1};
    while (cells[cell].isHole)
        --cell.row;
    return cell;
}

/// Whether the board has room for one of the combos, such that it takes that tile off that cell.
bool isWithinReach(const Cells& cells, const TileState& tile, Cell cell, const DeckSlots& deck) {
    // Tries each combo of the deck at each anchor. Colours are left out on purpose: the question
    // is whether the shape fits, as refills can bring any colour.
    for (const int id : deck)
        for (const Cell anchor : cells.cellsByRow()) {
            // A combo-only tile goes with its own combo alone, so other combos cannot count for
            // it.
            if (id == NO_COMBO || (tile.isComboOnly() && id != tile.reqCombo))
                continue;
            const ComboShape shape{static_cast<ComboId>(id), anchor};
            const Triple triple = shape.cells();
            // All three cells need a tile to tap; a hole or a place off the board rules the anchor
            // out.
            if (!std::ranges::all_of(triple, [&](Cell part) { return tileIn(cells, part) != nullptr; }))
                continue;
            const bool isPart = std::ranges::count(triple, cell) > 0;
            const bool isHit = std::ranges::count(clearedCells(cells, shape), cell) > 0;
            // An any-combo tile has to be one of the three tapped tiles. Other tiles need only be
            // hit, but a locked one cannot be tapped: a line on columns 0 to 2 reaches a lock on
            // column 3, not one on column 1.
            if (tile.isAnyComb ? isPart : isHit && !(tile.isLocked() && isPart))
                return true;
        }
    return false;
}

/// The locks and marked tiles that a level asks for, and that start in a column or that refills may bring to it.
std::vector<TileState> goalsIn(const MissionVO& mission, const Cells& cells, int col) {
    std::vector<TileState> tiles;
    for (int row = 0; row < cells.nbRows(); ++row)
        if (const TileState* tile = tileIn(cells, {col, row}))
            tiles.push_back(*tile);
    if (mission.hasLock)
        tiles.push_back(TileState::fromCode(cellCode::LOCK, 0));
    if (mission.hasAnyComb)
        tiles.push_back(TileState::fromCode(cellCode::ANY_COMBO, 0));
    // Filters after the refill tiles are added, so that a lock that may arrive later is dropped
    // too when the level asks for no locks.
    std::erase_if(tiles, [&](const TileState& tile) {
        return !tile.isComboOnly() && !tile.isAnyComb && !(tile.isLocked() && mission.locksToKill > 0);
    });
    return tiles;
}

class ShippedLevelsTest : public EnglishTest {
protected:
    // Members are initialised before this body runs, so the table is already read here.
    // lastLevelOf is inclusive, hence the <=.
    ShippedLevelsTest() {
        for (int level = 0; level <= lastLevelOf(*table); ++level)
            missions.push_back(missionOf(*table, level));
    }

    std::shared_ptr<KlnCSV> table = readLevelTable(runtime.assets().read("levels.tsv"));
    std::vector<MissionVO> missions;
};

TEST_F(ShippedLevelsTest, FourWorldsKeepToTheDesignRules) {
    ASSERT_EQ(missions.size(), 4 * Registry::nbLevelsPerWorld);
    for (int level = 0; level < std::ssize(missions); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        const MissionVO& mission = missions[level];
        const BoardSetup setup = setupOf(mission);
        EXPECT_THAT((std::array{setup.nbCols, setup.nbRows}), Each(AllOf(Ge(4), Le(7))));
        // At most three colours may have a count above zero; none at all is fine too.
        EXPECT_THAT(mission.nbTileToKill, Contains(Gt(0)).Times(Le(3)));
        EXPECT_LE(mission.collectType.size(), 4);
        // A deck has four slots, so a level that needs five combos, or one not yet owned, could
        // not be won with any deck.
        EXPECT_THAT(bot::combosNeededBy(mission), AllOf(SizeIs(Le(4)), IsSubsetOf(bot::combosOwnedAt(*table, level))));
        // A lock due on the same tile as an any-combo never comes, yet keeps its place among the three allowed.
        EXPECT_FALSE(mission.hasLock && mission.hasAnyComb);
    }
}

TEST_F(ShippedLevelsTest, NothingToCollectCanFallOutOfReach) {
    for (int level = 0; level < std::ssize(missions); ++level) {
        const Cells cells = drawStartingTiles(setupOf(missions[level]), runtime.random());
        const DeckSlots deck = bot::usualDeckAt(*table, level);
        // Each goal is tested at the foot of its column and not where it starts, because a tile
        // that is not taken sinks there as the tiles below it go.
        for (int col = 0; col < cells.nbCols(); ++col)
            for (const TileState& tile : goalsIn(missions[level], cells, col))
                EXPECT_TRUE(isWithinReach(cells, tile, footOf(cells, col), deck))
                    << "level " << level << ", column " << col;
    }
}

TEST_F(ShippedLevelsTest, NoTwoBoardsHaveOneShape) {
    std::vector<Grid<int>> shapes;
    for (const MissionVO& mission : missions) {
        const BoardSetup setup = setupOf(mission);
        Grid<int> shape(setup.nbCols, setup.nbRows);
        // Cells that the map does not give count as plain, so two levels without holes have the
        // same shape whenever their sizes agree.
        for (const Cell cell : shape.cellsByRow())
            shape[cell] = mission.map.valueOr(cell, cellCode::PLAIN) == cellCode::HOLE;
        EXPECT_EQ(std::ranges::count(shapes, shape), 0) << "level " << shapes.size();
        // Added after the comparison, or each shape would match itself. Until then the size of the
        // list is the number of the current level.
        shapes.push_back(shape);
    }
}

TEST_F(ShippedLevelsTest, NoBoardCanRunOutOfMoves) {
    constexpr int MOST_REFILL_SPECIALS = 3;
    for (int level = 0; level < std::ssize(missions); ++level) {
        const Cells cells = drawStartingTiles(setupOf(missions[level]), runtime.random());
        // Cells under a screwed tile may stay empty, and a marked tile may refuse a plain move.
        CellList plain = findTiles(
            cells, [](const TileState& tile) { return tile.isFree() && !tile.isComboOnly() && !tile.isAnyComb; });
        // Keeps the cells whose free run reaches the top row, where refills come in.
        std::erase_if(plain, [&](Cell cell) { return segmentTop(cells, cell) > 0; });
        // Each special still to come may take the place of a plain tile, so the worst case is
        // subtracted: 0 or 3 with one kind at most. With five colours, for example, 10 plain tiles
        // could be two of each, while an 11th makes a third.
        const int nbToCome = MOST_REFILL_SPECIALS * (missions[level].hasLock + missions[level].hasAnyComb);
        // More than two tiles a colour: three of them must match.
        EXPECT_GT(std::ssize(plain) - nbToCome, 2 * NB_COLORS) << "level " << level;
    }
}

TEST_F(ShippedLevelsTest, TheSquareLessonsMakeTheirSquareAndNoOther) {
    // Cells are {column, row} with row 0 on top, so a top right of {2, 2} means columns 1 and 2 on
    // rows 2 and 3.
    const struct {
        int level;
        int color;
        Cell topRight;
    } lessons[] = {{3, GREEN, {2, 2}}, {4, YELLOW, {1, 4}}};
    // Two decks without a combo in common, since the square has to come out whichever combos the
    // player took along.
    for (const auto& [level, color, topRight] : lessons)
        for (const DeckSlots& deck : {DeckSlots{0, 1, NO_COMBO, NO_COMBO}, DeckSlots{4, 5, 6, 7}})
            for (int seed = 0; seed < NB_SEEDS; ++seed) {
                const Cells cells = openingOf(missions.at(level), deck, seed).cells;
                // The outer matcher allows exactly one firing square; the inner one compares its
                // second cell with the expected corner.
                ASSERT_THAT(findFiringSquares(cells), ElementsAre(ElementsAre(_, topRight, _, _))) << "level " << level;
                ASSERT_EQ(cells[topRight].tile->type, color) << "level " << level;
            }
}

TEST_F(ShippedLevelsTest, ThePatternLessonPlacesOneYellowTileAndLeavesTheOther) {
    const MissionVO& mission = missions.at(18);
    const Cell placed = {0, 4};
    // The bottom right cell. It has to stay wrong after the first move, so that the player still
    // has a yellow tile to place alone.
    const Cell left = {mission.map.nbCols() - 1, mission.map.nbRows() - 1};
    EXPECT_THAT((std::array{mission.pattern[placed], mission.pattern[left]}), Each(YELLOW));
    for (int seed = 0; seed < NB_SEEDS; ++seed) {
        const auto [move, cells] = openingOf(mission, {0, 1, 2, NO_COMBO}, seed);
        // A combo or a firing square would clear more than the three tiles and could upset the
        // placed one.
        ASSERT_FALSE(move.shape);
        ASSERT_THAT(findFiringSquares(cells), IsEmpty());
        ASSERT_EQ(cells[placed].tile->type, YELLOW);
        ASSERT_NE(cells[left].tile->type, YELLOW);
    }
}

TEST_F(ShippedLevelsTest, TheComboLessonsMakeTheirCombo) {
    // Maps the level to the combo it introduces.
    for (const auto& [level, combo] : std::map<int, int>{{6, 2}, {19, 3}, {27, 4}, {46, 5}, {62, 6}, {76, 7}}) {
        const MissionVO& mission = missions.at(level);
        ASSERT_EQ(mission.lesson.kind, Kind::ComboUnlocked) << "level " << level;
        ASSERT_EQ(mission.lesson.number, combo) << "level " << level;
        const DeckSlots deck = bot::usualDeckAt(*table, level);
        for (int seed = 0; seed < NB_SEEDS; ++seed) {
            const Move move = openingOf(mission, deck, seed).move;
            // The shape is tested before its id is read, because a plain move has none.
            ASSERT_TRUE(!move.isRefused && move.shape && move.shape->id == combo) << "level " << level;
        }
    }
}

TEST_F(ShippedLevelsTest, TheBoosterLessonsPointAtATileThatShowsTheBoosterOff) {
    using Check = bool (*)(const Cells&, Cell);
    // No move is played here: each check looks at the first target on the starting tiles. Line
    // must take 7 tiles, the full width of the widest board, OneColor at least 8, and DelOne must
    // point at a lock.
    const struct {
        int level;
        BoosterType booster;
        Check showsItOff;
    } lessons[] = {
        {15, BoosterType::Line, [](const Cells& cells, Cell cell) { return rowClear(cells, cell).tiles.size() == 7; }},
        {35, BoosterType::OneColor,
         [](const Cells& cells, Cell cell) { return squareClear(cells, {{cell}}).tiles.size() >= 8; }},
        {52, BoosterType::DelOne, [](const Cells& cells, Cell cell) { return cells[cell].tile->isLocked(); }},
    };
    for (const auto& [level, booster, showsItOff] : lessons) {
        const MissionVO& mission = missions.at(level);
        ASSERT_TRUE(mission.lesson.kind == Kind::Booster && mission.lesson.booster == booster) << "level " << level;
        for (int seed = 0; seed < NB_SEEDS; ++seed)
            ASSERT_TRUE(showsItOff(TileSupply(seed).startingTiles(setupOf(mission)), mission.lesson.targets().at(0)))
                << "level " << level;
    }
}

} // namespace
} // namespace game
