/*
 * Checks a mission that has been read, and throws a ColumnError naming the column to correct at
 * the first rule it breaks. The checks run from the plain numbers to the board and then to the
 * lesson, and the later ones index grids and build tiles on the strength of the earlier ones. The
 * board comes from setupOf, so the size and grids checked are those that it derives from the
 * mission.
 */
#include "game/meta/MissionCheck.h"

#include "game/meta/ColumnError.h"
#include "game/tilemap/rules/Alignments.h"

#include <algorithm>

namespace game {
namespace {

/// On a larger board, tiles get too small to tap and a random start is hardly ever free of squares.
constexpr int MAX_SIDE = 12;
/// A win counts down what is left of the limit one by one.
constexpr int MAX_LIMIT = 9999;
/// The objective display has no room for more.
constexpr int MAX_COLLECT_ENTRIES = 5;

void require(bool condition, const std::string& column, const std::string& fault) {
    if (!condition)
        throw ColumnError(column, fault);
}

std::string describe(Cell cell) {
    return "(" + std::to_string(cell.col) + ", " + std::to_string(cell.row) + ")";
}

/// The starting board, less the tiles that are grey or of a random colour.
Cells fixedTilesOf(const BoardSetup& board) {
    // A cell that has no colour of its own is read as GREY, fails isColor and stays without a tile
    // here. What remains is the part of the board that is the same at each start.
    Cells cells(board.nbCols, board.nbRows);
    for (const Cell cell : cells.cellsByRow()) {
        const int code = board.specialGrid.valueOr(cell, cellCode::PLAIN);
        const TileState tile = TileState::fromCode(code, board.mapColorsGrid.valueOr(cell, GREY));
        if (isColor(tile.type))
            cells[cell].tile = tile;
    }
    return cells;
}

// Only the limit in use is held to the maximum. With 20 moves and a chrono of 99999 the mission is
// not timed, so the 20 is what gets tested.
void checkLimit(const MissionVO& mission) {
    require(mission.moves > 0 || mission.chrono > 0, "MOVES", "there is no limit, here or in CHRONO");
    require((mission.isTimed() ? mission.chrono : mission.moves) <= MAX_LIMIT, mission.isTimed() ? "CHRONO" : "MOVES",
            "the limit is above " + std::to_string(MAX_LIMIT));
}

void checkObjective(const MissionVO& mission) {
    require(mission.missionType != MissionType::None, "REQ_*", "there is no objective, here or in PATTERN");
    require(mission.collectType.size() <= MAX_COLLECT_ENTRIES, "REQ_*",
            "there are more than " + std::to_string(MAX_COLLECT_ENTRIES) + " things to collect");
}

void checkSide(int nbCells, const std::string& column) {
    require(nbCells >= 1 && nbCells <= MAX_SIDE, column,
            "a side of the board must have 1 to " + std::to_string(MAX_SIDE) + " cells");
}

void checkSize(const BoardSetup& board) {
    // setupOf takes the size from the map, else from the pattern, else from the two numbers. The
    // fault is reported under whichever of these gave it.
    const bool isSizedByNumbers = board.specialGrid.isEmpty() && board.patternGrid.isEmpty();
    const char* gridColumn = board.specialGrid.isEmpty() ? "PATTERN" : "MAP";
    checkSide(board.nbCols, isSizedByNumbers ? "NB_COLS" : gridColumn);
    checkSide(board.nbRows, isSizedByNumbers ? "NB_ROWS" : gridColumn);

    // The map is not in this list: when there is one, the board has its size by construction.
    for (const auto& [grid, column] : {std::pair(&board.patternGrid, "PATTERN"), {&board.mapColorsGrid, "MAP_COLORS"}})
        require(grid->isEmpty() || (grid->nbCols() == board.nbCols && grid->nbRows() == board.nbRows), column,
                "the grid is not the size of the board");
}

// Both ends are allowed: a map may use the codes from 0 to TIRES, a pattern those from 0 to HOLE.
void checkCodes(const Grid<int>& grid, int lastCode, const std::string& column) {
    for (const Cell cell : grid.cellsByRow())
        require(grid[cell] >= 0 && grid[cell] <= lastCode, column,
                "there is no cell code " + std::to_string(grid[cell]));
}

void checkHasCells(const Grid<int>& map) {
    const auto isHole = [&](Cell cell) { return map[cell] == cellCode::HOLE; };
    // The test for an empty map has to be there, since all_of is true of no cells and would reject
    // a mission without a map.
    require(map.isEmpty() || !std::ranges::all_of(map.cellsByRow(), isHole), "MAP", "the board is nothing but holes");
}

void checkNoSquare(const BoardSetup& board) {
    const Groups squares = getAlignedTileType(fixedTilesOf(board), SQUARE);
    if (squares.empty())
        return;
    // Only the first square is reported. It is put down to MAP if the map's codes colour each of
    // its cells; a single cell coloured through the other grid is enough to name MAP_COLORS.
    const auto isFixedByMap = [&](Cell cell) { return isColor(board.specialGrid.valueOr(cell, cellCode::PLAIN)); };
    throw ColumnError(std::ranges::all_of(squares[0], isFixedByMap) ? "MAP" : "MAP_COLORS",
                      "the fixed colours make a square at " + describe(squares[0][0]));
}

// Reads the map without a fallback, so checkLesson must first have found each target on it.
// Comparing each tile with that of the first target makes them all one colour.
void checkIsMove(const CellList& targets, const BoardSetup& board) {
    const Cells fixed = fixedTilesOf(board);
    for (const Cell cell : targets)
        require(board.specialGrid[cell] <= cellCode::PLAIN && fixed[cell].tile && fixed[cell] == fixed[targets[0]],
                "MAP", "the lesson needs an ordinary tile of its one fixed colour at " + describe(cell));
}

/// A lesson lets the player tap its own cells and nothing else, so they must be there, and be playable.
void checkLesson(const MissionVO& mission) {
    const Lesson::Kind kind = mission.lesson.kind;
    const bool isMove = kind == Lesson::Kind::ComboUnlocked || kind == Lesson::Kind::ForcedMove;
    const CellList targets = mission.lesson.targets();
    require(!isMove || !targets.empty(), "TUTORIAL", "there is no lesson for " + mission.tutorial);
    // A target outside the map counts as a hole and fails, and so does any target when the mission
    // has no map, even if a pattern gives the board its cells.
    for (const Cell cell : targets)
        require(mission.map.valueOr(cell, cellCode::HOLE) != cellCode::HOLE, "MAP",
                "the lesson needs a tile at " + describe(cell));
    if (isMove)
        checkIsMove(targets, setupOf(mission));
}

} // namespace

void checkMission(const MissionVO& mission) {
    checkLimit(mission);
    checkObjective(mission);
    // Each of these relies on those before it.
    const BoardSetup board = setupOf(mission);
    // The size comes first because checkNoSquare allocates a board of it, and the codes come
    // before the tiles that are made from them.
    checkSize(board);
    checkCodes(mission.map, cellCode::TIRES, "MAP");
    checkCodes(mission.pattern, cellCode::HOLE, "PATTERN");
    checkHasCells(mission.map);
    checkNoSquare(board);
    checkLesson(mission);
}

} // namespace game
