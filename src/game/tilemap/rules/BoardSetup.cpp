/*
 * Draws a whole starting board, and draws it afresh while chance has left a square in it. The
 * set-up is checked before the first draw. One helper decides which colours are fixed, and both
 * the draw and the square test ask it, so they agree on what can change.
 */
#include "game/tilemap/rules/BoardSetup.h"

#include "game/tilemap/rules/Alignments.h"

#include <algorithm>

namespace game {
namespace {

/// Five colours need a try or two; this many are only spent on a board with too few colours to do without squares.
constexpr int MAX_TRIES = 2000;

void check(const BoardSetup& setup) {
    // Colours count from 0, so the highest one drawn is nbColors - 1; a count of 0 gives -1 and is
    // refused.
    if (setup.nbCols < 1 || setup.nbRows < 1 || !isColor(setup.nbColors - 1))
        throw std::invalid_argument("A board needs a cell, and from one to five colours");
    for (const auto* grid : {&setup.specialGrid, &setup.mapColorsGrid, &setup.forcedColors, &setup.patternGrid})
        if (!grid->isEmpty() && !grid->contains({setup.nbCols - 1, setup.nbRows - 1}))
            throw std::invalid_argument("A grid does not cover the board");
}

std::optional<int> fixedColor(const BoardSetup& setup, Cell cell) {
    // The first grid with a colour wins. An empty grid answers GREY, which is no colour, and so
    // passes the question on.
    for (const auto* grid : {&setup.specialGrid, &setup.forcedColors, &setup.mapColorsGrid})
        if (const int value = grid->valueOr(cell, GREY); isColor(value))
            return value;
    return std::nullopt;
}

Cells drawOnce(const BoardSetup& setup, Random& random) {
    Cells cells(setup.nbCols, setup.nbRows);
    for (const Cell cell : cells.cellsByColumn()) {
        // Each cell that is not a hole uses up a random number, even if its colour is fixed,
        // because value_or's argument is evaluated either way.
        const int code = setup.specialGrid.valueOr(cell, cellCode::PLAIN);
        if (code == cellCode::HOLE)
            cells[cell].isHole = true;
        else
            cells[cell].tile =
                TileState::fromCode(code, fixedColor(setup, cell).value_or(random.below(setup.nbColors)));
    }
    return cells;
}

bool hasAvoidableSquare(const Cells& cells, const BoardSetup& setup) {
    // A square of four fixed cells would come back in each draw, so it does not count.
    return std::ranges::any_of(getAlignedTileType(cells, SQUARE), [&](const CellList& square) {
        return std::ranges::any_of(square, [&](Cell cell) { return !fixedColor(setup, cell); });
    });
}

} // namespace

Cells drawStartingTiles(const BoardSetup& setup, Random& random) {
    check(setup);
    Cells cells = drawOnce(setup, random);
    for (int nbTries = 1; nbTries < MAX_TRIES && hasAvoidableSquare(cells, setup); ++nbTries)
        cells = drawOnce(setup, random);
    return cells;
}

} // namespace game
