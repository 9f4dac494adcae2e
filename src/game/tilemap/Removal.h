#pragma once

#include "game/tilemap/BoardHost.h"
#include "game/tilemap/Playfield.h"
#include "game/tilemap/rules/Clear.h"

namespace game {

/// Carries out one clear: shakes the survivors, wears down and counts the special tiles, sends the rest off the board,
/// and scores. It does not refill.
struct Removal {
    const Clear& clear;
    Playfield& field;
    TileSupply& supply;
    UpdateMissionVO& counters;
    BoardHost& host;

    void removeTiles();

private:
    void impactOtherTiles();
    /// Whether the tile leaves.
    bool strike(Tile& tile);
    void breakLock(Tile& tile);
    void sendOff(Tile& tile, Cell cell);
};

} // namespace game
