/*
 * Collects picked tiles until three of one colour make a move, lighting the first two and leaving
 * the grid unchanged.
 */
#include "game/tilemap/Selection.h"

#include "game/Assets.h"

namespace game {

std::optional<Triple> Selection::pick(Tile& tile, const Playfield& field) {
    // Refusing a selected tile keeps one tile from filling two places of a triple.
    if (!tile.state().isFree() || tile.selected())
        return std::nullopt;
    if (!_tiles.empty() && _tiles.front()->type() != tile.type())
        unselectTiles();
    if (_tiles.size() == 2) {
        // The third tile is neither stored nor marked as selected.
        const Triple triple = {_tiles[0]->cell, _tiles[1]->cell, tile.cell};
        _tiles.clear();
        return triple;
    }

    _tiles.push_back(shareNode(tile));
    tile.setSelected(true);
    playSound("sndTile" + std::to_string(tile.type()));
    field.flashOf(tile.cell).fxClicked(tile.type());
    return std::nullopt;
}

void Selection::unselectTiles() {
    for (const TilePtr& tile : _tiles)
        tile->setSelected(false);
    _tiles.clear();
}

} // namespace game
