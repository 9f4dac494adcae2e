#pragma once

#include "game/tilemap/rules/BoardSetup.h"
#include "game/tilemap/rules/Gravity.h"
#include "game/tilemap/rules/Insertion.h"

namespace game {

/// What a refill may bring besides plain tiles of random colours.
struct RefillOptions {
    bool hasLock = false;
    bool hasAnyComb = false;
    /// The colour of a new tile, by the cell that it fills. Cells that it does not cover get random ones.
    Grid<int> forcedColors;
};

struct NewTile {
    Refill place;
    TileState state;
};

/// Decides every tile that comes onto a board. It has a random source of its own, so the same seed and moves give the
/// same tiles however many particles flew in between.
class TileSupply {
public:
    explicit TileSupply(std::uint64_t seed) : _random(seed) {}

    /// Whoever takes such a tile off the board lowers its count.
    Insertion locks;
    Insertion anyCombos;

    Cells startingTiles(const BoardSetup& setup);
    /// Starts at a random column, so that no side of the board gets more special tiles than another.
    std::vector<NewTile> refill(const Cells& cells, const RefillOptions& options);

private:
    TileState nextTile(Cell cell, const RefillOptions& options);

    Random _random;
    int _nbColors = NB_COLORS;
};

} // namespace game
