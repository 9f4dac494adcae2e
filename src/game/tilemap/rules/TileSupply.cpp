/*
 * Draws the first tiles of a board, then its refills. startingTiles must come first, since it sets
 * the number of colours and the counts that pace the special tiles in refill.
 */
#include "game/tilemap/rules/TileSupply.h"

#include <functional>

namespace game {

Cells TileSupply::startingTiles(const BoardSetup& setup) {
    Cells cells = drawStartingTiles(setup, _random);
    _nbColors = setup.nbColors;
    // Also drops a countdown left from the previous board. The counts then start from what the map
    // itself placed.
    locks = anyCombos = {};
    locks.nbOnMap = static_cast<int>(findTiles(cells, std::mem_fn(&TileState::isLocked)).size());
    anyCombos.nbOnMap = static_cast<int>(findTiles(cells, std::mem_fn(&TileState::isAnyComb)).size());
    return cells;
}

std::vector<NewTile> TileSupply::refill(const Cells& cells, const RefillOptions& options) {
    std::vector<NewTile> tiles;
    for (const Refill& place : planRefill(cells, _random.below(cells.nbCols())))
        tiles.push_back({place, nextTile(place.cell, options)});
    return tiles;
}

TileState TileSupply::nextTile(Cell cell, const RefillOptions& options) {
    // The random colour is drawn even where a forced one replaces it, so forcing a colour does not
    // shift the later draws.
    const int color = options.forcedColors.valueOr(cell, _random.below(_nbColors));
    // When the option is off, the pacer neither draws nor counts down.
    const bool isLock = options.hasLock && locks.advance(_random);
    const bool isAnyComb = options.hasAnyComb && anyCombos.advance(_random);
    if (isAnyComb)
        return TileState::fromCode(cellCode::ANY_COMBO, color);
    return TileState::fromCode(isLock ? cellCode::LOCK : cellCode::PLAIN, color);
}

} // namespace game
