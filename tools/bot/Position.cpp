/*
 * Predicts what follows a clear by applying it to a copy of the position, then applying the
 * squares that form until none is left. Counting, removal, screws and falling happen in that
 * order, since each step reads cells as the one before leaves them.
 */
#include "bot/Position.h"

#include "game/tilemap/rules/Gravity.h"
#include "game/tilemap/rules/Impact.h"
#include "game/tilemap/rules/Squares.h"

#include <functional>

namespace bot {

using namespace game;

namespace {

// Runs while the tiles are still in place, because their colours are read here.
void count(Position& position, const Clear& clear) {
    position.score += clear.points();
    position.counters.nbCombos += clear.isBlast();
    for (const Cell cell : clear.tiles) {
        ++position.counters.nbTiles;
        if (const int type = position.cells[cell].tile->type; isColor(type))
            ++position.counters.nbColor.at(type);
    }
}

void removeTiles(Position& position, const Clear& clear) {
    for (const Cell cell : clear.tiles) {
        std::optional<TileState>& tile = position.cells[cell].tile;
        // A tile that the clear does not remove stays on the board, although count() has already
        // added it to the totals.
        if (!clear.removes(*tile))
            continue;
        position.counters.nbLock += tile->isLocked();
        position.counters.nbAnyComb += tile->isAnyComb;
        if (tile->isComboOnly())
            ++position.counters.nbCombo.at(tile->reqCombo);
        tile.reset();
    }
}

void loosenScrews(Position& position, const Clear& clear) {
    for (const Cell cell : findTiles(position.cells, std::mem_fn(&TileState::isScrewed)))
        if (clear.hits(cell) || impactOn(cell, clear.blast).isNextToBlast)
            position.counters.nbScrews += --position.cells[cell].tile->nbScrews == 0;
}

void dropTiles(Cells& cells) {
    // Starts from cells that nothing can fall into from above: the top of a column, or just under
    // a screwed tile. The row is tested first, so no cell above the board is read.
    for (const Cell cell : cells.cellsByColumn())
        if (cell.row == 0 || cells[cell + toward::UP].isScrewed())
            affectAbove(cells, cell);
}

void apply(Position& position, const Clear& clear) {
    count(position, clear);
    removeTiles(position, clear);
    if (clear.isBlast())
        loosenScrews(position, clear);
    dropTiles(position.cells);
}

} // namespace

Position foresee(Position position, const Clear& clear) {
    apply(position, clear);
    // Squares are searched for afresh after each fall, as one set going off can bring the next
    // together.
    for (Groups squares; !(squares = findFiringSquares(position.cells)).empty();)
        apply(position, squareClear(position.cells, squares));
    return position;
}

} // namespace bot
