#include "game/meta/LevelTable.h"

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
constexpr int NB_SEEDS = 200;

struct Opening {
    Move move;
    /// Once the tiles have fallen, before any square goes off.
    Cells cells;
};

/// Plays the three tiles that the level's lesson points at.
Opening openingOf(const MissionVO& mission, const DeckSlots& deck, int seed) {
    TileSupply supply(seed);
    Cells cells = supply.startingTiles(setupOf(mission));
    const CellList targets = mission.lesson.targets();
    const Move move = planMove(cells, {targets.at(0), targets.at(1), targets.at(2)}, deck);
    for (const Cell cell : move.clear.tiles)
        if (move.clear.removes(*cells[cell].tile))
            cells[cell].tile.reset();
    for (const Cell cell : move.clear.tiles)
        affectAbove(cells, cell);
    for (const NewTile& tile : supply.refill(cells, {.hasLock = mission.hasLock}))
        cells[tile.place.cell].tile = tile.state;
    return {move, cells};
}

class ShippedLevelsTest : public EnglishTest {
protected:
    ShippedLevelsTest() {
        const auto table = readLevelTable(runtime.assets().read("levels.tsv"));
        for (int level = 0; level <= lastLevelOf(*table); ++level)
            missions.push_back(missionOf(*table, level));
    }

    std::vector<MissionVO> missions;
};

TEST_F(ShippedLevelsTest, NoTwoBoardsHaveOneShape) {
    std::vector<Grid<int>> shapes;
    for (const MissionVO& mission : missions) {
        const BoardSetup setup = setupOf(mission);
        Grid<int> shape(setup.nbCols, setup.nbRows);
        for (const Cell cell : shape.cellsByRow())
            shape[cell] = mission.map.valueOr(cell, cellCode::PLAIN) == cellCode::HOLE;
        EXPECT_EQ(std::ranges::count(shapes, shape), 0) << "level " << shapes.size();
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
        std::erase_if(plain, [&](Cell cell) { return segmentTop(cells, cell) > 0; });
        const int nbToCome = MOST_REFILL_SPECIALS * (missions[level].hasLock + missions[level].hasAnyComb);
        // More than two tiles a colour: three of them must match.
        EXPECT_GT(std::ssize(plain) - nbToCome, 2 * NB_COLORS) << "level " << level;
    }
}

TEST_F(ShippedLevelsTest, TheSquareLessonsMakeTheirSquareAndNoOther) {
    const struct {
        int level;
        int color;
        Cell topRight;
    } lessons[] = {{3, GREEN, {2, 2}}, {4, YELLOW, {1, 4}}};
    for (const auto& [level, color, topRight] : lessons)
        for (const DeckSlots& deck : {DeckSlots{0, 1, NO_COMBO, NO_COMBO}, DeckSlots{4, 5, 6, 7}})
            for (int seed = 0; seed < NB_SEEDS; ++seed) {
                const Cells cells = openingOf(missions.at(level), deck, seed).cells;
                ASSERT_THAT(findFiringSquares(cells), ElementsAre(ElementsAre(_, topRight, _, _))) << "level " << level;
                ASSERT_EQ(cells[topRight].tile->type, color) << "level " << level;
            }
}

TEST_F(ShippedLevelsTest, ThePatternLessonPlacesOneYellowTileAndLeavesTheOther) {
    const MissionVO& mission = missions.at(18);
    const Cell placed = {0, 4};
    const Cell left = {mission.map.nbCols() - 1, mission.map.nbRows() - 1};
    EXPECT_THAT((std::array{mission.pattern[placed], mission.pattern[left]}), Each(YELLOW));
    for (int seed = 0; seed < NB_SEEDS; ++seed) {
        const auto [move, cells] = openingOf(mission, {0, 1, 2, NO_COMBO}, seed);
        ASSERT_FALSE(move.shape);
        ASSERT_THAT(findFiringSquares(cells), IsEmpty());
        ASSERT_EQ(cells[placed].tile->type, YELLOW);
        ASSERT_NE(cells[left].tile->type, YELLOW);
    }
}

TEST_F(ShippedLevelsTest, TheComboLessonsMakeTheirCombo) {
    std::vector<int> combosTaught;
    for (const MissionVO& mission : missions) {
        if (mission.lesson.kind != Kind::ComboUnlocked)
            continue;
        const int combo = combosTaught.emplace_back(mission.lesson.number);
        const Move move = openingOf(mission, {0, 1, 2, combo}, 0).move;
        EXPECT_TRUE(!move.isRefused && move.shape && move.shape->id == combo) << "combo " << combo;
    }
    EXPECT_THAT(combosTaught, ElementsAre(2, 3, 4, 5, 6, 7));
}

} // namespace
} // namespace game
