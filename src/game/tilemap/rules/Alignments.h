#pragma once

#include "game/tilemap/rules/Cells.h"

#include <span>

namespace game {

/// Groups of cells, each holding tiles of one colour.
using Groups = std::vector<CellList>;

/// Four cells, as steps from the first.
using Alignment = std::array<Cell, 4>;

constexpr Alignment SQUARE = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
constexpr Alignment HORIZONTAL = {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}};
constexpr Alignment VERTICAL = {{{0, 0}, {0, -1}, {0, -2}, {0, -3}}};

/// Every place where unlocked tiles of one colour form the shape, overlapping ones included: the lowest first, then
/// from the left.
Groups getAlignedTileType(const Cells& cells, std::span<const Cell> shape);

} // namespace game
