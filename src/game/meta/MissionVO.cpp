/*
 * Turns one row of the level table into a MissionVO, and derives from it the collect list, the
 * mission type and the board setup. Plain numbers are clamped, whereas a bad grid code or tutorial
 * key is thrown as a ColumnError with its column. The constructor's order matters: the type and
 * the first colours are worked out from requirements and a pattern that must already be read.
 */
#include "game/meta/MissionVO.h"

#include "game/meta/ColumnError.h"
#include "kiln/utils/KlnCSV.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace game {
namespace {

/// Leaves room to subtract any counter or score from a requirement.
constexpr int LARGEST_NUMBER = 1'000'000'000;

// The difference of two numbers within these bounds is at most 2,000,000,000, which still fits a
// 32-bit int.
int readInt(const CsvCell& cell) {
    return std::clamp(cell.toInt(), -LARGEST_NUMBER, LARGEST_NUMBER);
}

std::vector<int> readInts(const CsvCell& cell) {
    std::vector<int> numbers;
    for (const std::string& piece : split(cell.toText(), ","))
        numbers.push_back(readInt(CsvCell::parse(piece)));
    return numbers;
}

// Stricter than readInt: text that is no number throws, so that a typing error in a grid cannot
// pass for a tile.
int parseCode(std::string_view text) {
    const auto code = parseNumber<int>(text);
    if (!code)
        throw std::invalid_argument(quoteExcerpt(text) + " is not a cell code");
    return *code;
}

// Underscores part the rows and commas the cells: "1,0_2,3" gives two rows of two cells. Empty
// text and a lone "0" both mean that there is no grid.
Grid<int> parseGrid(std::string_view text) {
    if (text.empty() || text == "0")
        return {};
    std::vector<std::vector<int>> rows;
    for (const std::string& row : split(text, "_")) {
        rows.emplace_back();
        for (const std::string& cell : split(row, ","))
            rows.back().push_back(parseCode(trim(cell)));
    }
    return Grid<int>::fromRows(rows);
}

Grid<int> readGrid(const CsvRecord& row, const std::string& column) {
    // The parser does not know which column it reads, so the name is added here, where the message
    // is passed on.
    try {
        return parseGrid(row[column].toText());
    } catch (const std::invalid_argument& error) {
        throw ColumnError(column, error.what());
    }
}

std::string readTutorial(const CsvCell& cell, int language) {
    // Both a cell without a value and the word for no tutorial skip the lookup, which would throw
    // for an unknown key.
    if (!cell.hasValue() || cell.toText() == Lesson::NO_TUTORIAL)
        return Lesson::NO_TUTORIAL;
    try {
        return Locale::text(cell.toText(), language);
    } catch (const std::out_of_range& error) {
        throw ColumnError("TUTORIAL", error.what());
    }
}

} // namespace

MissionVO::MissionVO(const CsvRecord& row, int language) {
    chrono = readInt(row["CHRONO"]);
    moves = readInt(row["MOVES"]);

    nbCols = readInt(row["NB_COLS"]);
    nbRows = readInt(row["NB_ROWS"]);
    map = readGrid(row, "MAP");
    mapColors = readGrid(row, "MAP_COLORS");
    pattern = readGrid(row, "PATTERN");
    hasAnyComb = row["HAS_ANY_CMB"].toFlag();
    hasLock = row["HAS_LOCK"].toFlag();

    readRequirements(row);
    noteFirstColors();
    missionType = decideType();

    fullStarScore = readInt(row["FULL_STAR_SCORE"]);
    starRatios = readInts(row["STAR_RATIOS"]);

    tutorial = readTutorial(row["TUTORIAL"], language);
    // Takes the text that readTutorial has just looked up, in the same language, and not the key
    // in the cell.
    lesson = Lesson::read(tutorial, language);
}

/// The order of the entries here is the order of the collect list.
void MissionVO::readRequirements(const CsvRecord& row) {
    scoreToReach = readInt(row["REQ_SCORE"]);
    nbTilesToKill = readInt(row["REQ_TILES"]);

    combosToMake = readCollectEntry(row, "REQ_COMBO", COMBOS);
    // The index in the column's name is also the index in both arrays: REQ_COL_2 fills
    // nbTileToKill[2] and is listed as COLOR[2]. The combos below work the same way.
    for (std::size_t color = 0; color < COLOR.size(); ++color)
        nbTileToKill[color] = readCollectEntry(row, "REQ_COL_" + std::to_string(color), COLOR[color]);
    for (std::size_t combo = 0; combo < COMBO.size(); ++combo)
        nbComboToMake[combo] = readCollectEntry(row, "REQ_CB_" + std::to_string(combo), COMBO[combo]);
    locksToKill = readCollectEntry(row, "REQ_LOCKS", LOCK);
    anyCombToKill = readCollectEntry(row, "REQ_ANY", ANY_COMB);
    screwsToKill = readCollectEntry(row, "REQ_SCREWS", SCREWS);
}

/// Gives the column's quantity, and adds it to the collect list unless it is 0.
int MissionVO::readCollectEntry(const CsvRecord& row, const std::string& column, const char* type) {
    const int quantity = readInt(row[column]);
    if (quantity != 0) {
        // The two lists grow together, so that the same index gives a type and its quantity.
        collectType.emplace_back(type);
        collectQty.push_back(quantity);
    }
    return quantity;
}

void MissionVO::noteFirstColors() {
    std::vector<int> colors;
    for (int color = 0; color < std::ssize(nbTileToKill); ++color)
        if (nbTileToKill[color] != 0)
            colors.push_back(color);
    // Pads or cuts to exactly three. Quantities of 0, 5, 0, 2, 0 leave colours 1 and 3, and the
    // list becomes 1, 3, -1.
    colors.resize(3, -1);
    color1 = colors[0];
    color2 = colors[1];
    color3 = colors[2];
}

// The order of the tests is the order of precedence: a row with both REQ_TILES and REQ_SCORE, and
// nothing to collect or pattern, is of type NbTiles.
MissionType MissionVO::decideType() const {
    if (!collectType.empty())
        return MissionType::Collect;
    if (!pattern.isEmpty())
        return MissionType::HasPattern;
    if (nbTilesToKill != 0)
        return MissionType::NbTiles;
    return scoreToReach != 0 ? MissionType::NbPoints : MissionType::None;
}

BoardSetup setupOf(const MissionVO& mission) {
    // The map outranks the pattern, and either one outranks the row's own numbers, which count
    // only when both grids are empty.
    const Grid<int>& outline = mission.map.isEmpty() ? mission.pattern : mission.map;
    return {.nbRows = outline.isEmpty() ? mission.nbRows : outline.nbRows(),
            .nbCols = outline.isEmpty() ? mission.nbCols : outline.nbCols(),
            .specialGrid = mission.map,
            .mapColorsGrid = mission.mapColors,
            .patternGrid = mission.pattern};
}

} // namespace game
