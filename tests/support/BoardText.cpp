/*
 * Converts between the text notation for boards and cells, and reduces cells to a level setup.
 * Parsing splits the text into rows and words and hands each word to one cell parser. Both writers
 * share one walk over the cells and differ only in the word they supply for each. The setup keeps
 * one code and one colour per cell, so of several features on a tile only the first that codeOf
 * tests survives.
 */
#include "support/BoardText.h"

#include "platform/core/Strings.h"

#include <algorithm>
#include <functional>
#include <ostream>

using namespace game;

namespace {

CellState parseCell(const std::string& word) {
    if (word == "#" || word == ".")
        return {.isHole = word == "#"};
    // Counts are one digit, taken from the last character. Words without a count, such as "2t",
    // yield a number that no branch below uses.
    const int number = word.back() - '0';
    if (word[0] == 'L')
        return {TileState{.type = GREY, .lockedTimes = number}};
    // "2s4" has mark 's', so it becomes type 2 with 4 screws; a bare "2" gets a blank mark and no
    // feature.
    const char mark = word.size() > 1 ? word[1] : ' ';
    return {TileState{.type = word[0] - '0',
                      .nbScrews = mark == 's' ? number : 0,
                      .nbTires = mark == 't' ? 3 : 0,
                      .reqCombo = mark == 'c' ? number : NO_COMBO,
                      .isAnyComb = mark == 'a'}};
}

std::string writeCell(const CellState& cell) {
    if (!cell.tile)
        return cell.isHole ? "#" : ".";
    const TileState& tile = *cell.tile;
    if (tile.isLocked())
        return "L" + std::to_string(tile.lockedTimes);
    return std::to_string(tile.type) + (tile.isScrewed() ? "s" + std::to_string(tile.nbScrews) : "") +
           (tile.isComboOnly() ? "c" + std::to_string(tile.reqCombo) : "") + (tile.nbTires > 0 ? "t" : "") +
           (tile.isAnyComb ? "a" : "");
}

std::string writeEach(const Cells& cells, const std::function<std::string(Cell)>& wordFor) {
    std::string text;
    // Column 0 starts a new row and gets the slash, except at the very first cell, where the text
    // is still empty.
    for (const Cell cell : cells.cellsByRow())
        text += (text.empty() ? "" : cell.col == 0 ? " / " : " ") + wordFor(cell);
    return text;
}

int codeOf(const CellState& cell) {
    if (cell.isHole)
        return cellCode::HOLE;
    // Throws std::bad_optional_access for a vacant cell.
    const TileState& tile = cell.tile.value();
    // Lock codes start at a count of 1, so "L3" gives LOCK + 2.
    if (tile.isLocked())
        return cellCode::LOCK + tile.lockedTimes - 1;
    if (tile.isComboOnly())
        return cellCode::COMBO_ONLY + tile.reqCombo;
    if (tile.isScrewed())
        return cellCode::SCREWED;
    if (tile.nbTires > 0)
        return cellCode::TIRES;
    return tile.isAnyComb ? cellCode::ANY_COMBO : cellCode::PLAIN;
}

} // namespace

Cells boardText::parse(std::string_view text) {
    std::vector<std::vector<CellState>> rows;
    for (const std::string& row : split(text, "/"))
        std::ranges::transform(splitWords(row), std::back_inserter(rows.emplace_back()), parseCell);
    return Cells::fromRows(rows);
}

std::string boardText::write(const Cells& cells, const CellList& newTiles) {
    return writeEach(cells,
                     [&](Cell cell) { return std::ranges::count(newTiles, cell) ? "+" : writeCell(cells[cell]); });
}

std::string boardText::writeMarks(const Cells& board, const CellList& marked) {
    return writeEach(board, [&](Cell cell) {
        const auto count = std::ranges::count(marked, cell);
        return count > 0 ? std::to_string(count) : ".";
    });
}

BoardSetup boardText::setupOf(const Cells& cells) {
    const Grid<int> blank(cells.nbCols(), cells.nbRows());
    BoardSetup setup{.nbRows = cells.nbRows(), .nbCols = cells.nbCols(), .specialGrid = blank, .forcedColors = blank};
    for (const Cell cell : cells.cellsByRow()) {
        setup.specialGrid[cell] = codeOf(cells[cell]);
        // A hole has no tile to take a colour from, so GREY fills its place.
        setup.forcedColors[cell] = cells[cell].tile ? cells[cell].tile->type : GREY;
    }
    return setup;
}

void game::PrintTo(const Cell& cell, std::ostream* out) {
    *out << '(' << cell.col << ", " << cell.row << ')';
}
