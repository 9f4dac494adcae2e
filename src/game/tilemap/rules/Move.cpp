/*
 * Works out a move without touching the cells: the shape is recognised first, and both the refusal
 * and the clear follow from it.
 */
#include "game/tilemap/rules/Move.h"

#include <algorithm>

namespace game {
namespace {

bool refuses(const TileState& tile, const std::optional<ComboShape>& shape) {
    // With a shape, only a tile that asks for a different combo refuses. Without one, combo-only
    // and any-combo tiles both do.
    return shape ? tile.isComboOnly() && tile.reqCombo != shape->id : tile.isComboOnly() || tile.isAnyComb;
}

Clear clearOf(const Cells& cells, const Triple& triple, const std::optional<ComboShape>& shape) {
    // The first cell speaks for all three, so the triple must share a colour.
    const int color = cells[triple.front()].tile.value().type;
    if (!shape)
        return {.color = color, .tiles = {triple.begin(), triple.end()}};

    Clear clear = comboClear(cells, shape->id, color, clearedCells(cells, *shape));
    // The combo's area may take in any-combo tiles outside the triple. They are no part of the
    // combo, so they must stay.
    std::erase_if(clear.tiles,
                  [&](Cell cell) { return cells[cell].tile->isAnyComb && std::ranges::count(triple, cell) == 0; });
    return clear;
}

} // namespace

Move planMove(const Cells& cells, const Triple& triple, const DeckSlots& deck) {
    const auto shape = recogniseShape(triple, deck);
    return {.shape = shape,
            .isRefused =
                std::ranges::any_of(triple, [&](Cell cell) { return refuses(cells[cell].tile.value(), shape); }),
            .clear = clearOf(cells, triple, shape)};
}

} // namespace game
