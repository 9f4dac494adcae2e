#pragma once

#include "game/tilemap/Tile.h"
#include "kiln/fx/KlnEmitter.h"

namespace game {

/// The burst of one cell, made with the board and fired again for each tile that is blasted there.
class CellEmitter : public KlnEmitter {
public:
    explicit CellEmitter(Tile& firstTile);

    void fire(Tile& tile);
};

} // namespace game
