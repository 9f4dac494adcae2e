/*
 * Works out what a clear hits, what leaves the board and what it scores.
 */
#include "game/tilemap/rules/Clear.h"

#include "game/tilemap/rules/ComboShapes.h"

#include <algorithm>

namespace game {
namespace {

constexpr int POINTS_PER_TILE = 10;
/// In the order of ClearKind.
constexpr std::array SCORE_FACTORS = {1, 1, 2, 5};

} // namespace

bool Clear::hits(Cell cell) const {
    return std::ranges::find(tiles, cell) != tiles.end();
}

bool Clear::removes(const TileState& tile) const {
    return kind == ClearKind::Erase || (!tile.isScrewed() && (!tile.isComboOnly() || tile.reqCombo == comboId));
}

int Clear::points() const {
    // Five tiles give 50 points in a plain clear, 100 in a combo and 250 in a square.
    return static_cast<int>(tiles.size()) * POINTS_PER_TILE * SCORE_FACTORS.at(static_cast<std::size_t>(kind));
}

Clear comboClear(const Cells& cells, int comboId, int color, CellList blast) {
    Clear clear{.kind = ClearKind::Combo, .comboId = comboId, .color = color, .blast = std::move(blast)};
    // The blast may list a cell twice; testing against the tiles gathered so far keeps one entry.
    for (const Cell cell : clear.blast)
        if (cells[cell].tile && !clear.hits(cell))
            clear.tiles.push_back(cell);
    return clear;
}

Clear rowClear(const Cells& cells, Cell touched) {
    const int type = cells[touched].tile.value().type;
    // Tires to the left of the touched tile stop the blast before it gets there. A grey tile has
    // no colour to lend, so 0 is used.
    return comboClear(cells, CB_HORIZONTAL, type == GREY ? 0 : type,
                      lineUpToTires(cells, {0, touched.row}, toward::RIGHT));
}

} // namespace game
