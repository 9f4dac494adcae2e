#include "game/meta/MissionCheck.h"

#include "game/meta/ColumnError.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

constexpr int NB_COLORS = MissionVO::COLOR.size();
constexpr int PLAIN = 5;
constexpr int HOLE = 6;
constexpr int LAST_LOCK = 11;
constexpr int LAST_CODE = 22;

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

std::string describe(Lesson::Target cell) {
    return "(" + std::to_string(cell.col) + ", " + std::to_string(cell.row) + ")";
}

int codeAt(const MissionVO& mission, int col, int row) {
    return mission.map.empty() ? PLAIN : mission.map[col][row];
}

/// The colour that the cell's tile starts with in every game, if there is one.
std::optional<int> fixedColorAt(const MissionVO& mission, int col, int row) {
    const int code = codeAt(mission, col, row);
    if (code < NB_COLORS)
        return code;
    if (mission.mapColors.empty() || (code >= HOLE && code <= LAST_LOCK))
        return std::nullopt;
    const int color = mission.mapColors[col][row];
    return color >= 0 && color < NB_COLORS ? std::optional(color) : std::nullopt;
}

bool haveOneFixedColor(const MissionVO& mission, const std::vector<Lesson::Target>& cells) {
    const std::optional<int> color = fixedColorAt(mission, cells[0].col, cells[0].row);
    return color &&
           std::ranges::all_of(cells, [&](auto cell) { return fixedColorAt(mission, cell.col, cell.row) == color; });
}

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

void checkSize(const MissionVO& mission) {
    const bool isSizedByNumbers = mission.map.empty() && mission.pattern.empty();
    const char* gridColumn = mission.map.empty() ? "PATTERN" : "MAP";
    const GridSize size =
        isSizedByNumbers ? mission.boardSize() : sizeOf(mission.map.empty() ? mission.pattern : mission.map);
    checkSide(size.nbCols, isSizedByNumbers ? "NB_COLS" : gridColumn);
    checkSide(size.nbRows, isSizedByNumbers ? "NB_ROWS" : gridColumn);

    const std::string fault = "the grid is not the size of the board";
    require(mission.pattern.empty() || sizeOf(mission.pattern) == size, "PATTERN", fault);
    require(mission.mapColors.empty() || sizeOf(mission.mapColors) == size, "MAP_COLORS", fault);
}

void checkCodes(const CodeGrid& grid, int lastCode, const std::string& column) {
    for (const std::vector<int>& codes : grid)
        for (const int code : codes)
            require(code >= 0 && code <= lastCode, column, "there is no cell code " + std::to_string(code));
}

void checkHasCells(const CodeGrid& map) {
    const auto hasCell = [](const std::vector<int>& codes) {
        return std::ranges::count(codes, HOLE) < std::ssize(codes);
    };
    require(map.empty() || std::ranges::any_of(map, hasCell), "MAP", "the board is nothing but holes");
}

void checkNoSquare(const MissionVO& mission) {
    const GridSize size = mission.boardSize();
    for (int col = 0; col + 1 < size.nbCols; ++col)
        for (int row = 0; row + 1 < size.nbRows; ++row) {
            const std::vector<Lesson::Target> block = {{col, row}, {col + 1, row}, {col, row + 1}, {col + 1, row + 1}};
            const bool isAllInMap =
                std::ranges::all_of(block, [&](auto cell) { return codeAt(mission, cell.col, cell.row) < NB_COLORS; });
            require(!haveOneFixedColor(mission, block), isAllInMap ? "MAP" : "MAP_COLORS",
                    "the fixed colours make a square at " + describe(block[0]));
        }
}

/// A lesson lets the player tap its own cells and nothing else, so they must be there, and be playable.
void checkLesson(const MissionVO& mission) {
    const Lesson::Kind kind = mission.lesson.kind;
    const bool isMove = kind == Lesson::Kind::ComboUnlocked || kind == Lesson::Kind::ForcedMove;
    if (!isMove && kind != Lesson::Kind::Booster)
        return;
    const std::vector<Lesson::Target> targets = mission.lesson.targets();
    require(!targets.empty(), "TUTORIAL", "there is no lesson for " + mission.tutorial);

    const GridSize size = sizeOf(mission.map);
    for (const Lesson::Target cell : targets) {
        require(cell.col < size.nbCols && cell.row < size.nbRows && mission.map[cell.col][cell.row] != HOLE, "MAP",
                "the lesson needs a tile at " + describe(cell));
        require(!isMove || mission.map[cell.col][cell.row] <= PLAIN, "MAP",
                "the lesson needs an ordinary tile at " + describe(cell));
    }
    require(!isMove || haveOneFixedColor(mission, targets), "MAP", "the lesson's three tiles need one fixed colour");
}

} // namespace

void checkMission(const MissionVO& mission) {
    checkLimit(mission);
    checkObjective(mission);
    // Each of these relies on those before it.
    checkSize(mission);
    checkCodes(mission.map, LAST_CODE, "MAP");
    checkCodes(mission.pattern, HOLE, "PATTERN");
    checkHasCells(mission.map);
    checkNoSquare(mission);
    checkLesson(mission);
}

} // namespace game
