#pragma once

#include "game/tilemap/rules/ComboShapes.h"

namespace game {

/// The runs of three free tiles of one colour, first those across, then those down. A run that holds combo-only tiles
/// counts if one of them asks for its line and none for the other line.
std::vector<Triple> getDoableCombos(const Cells& cells);

/// That many free tiles of one colour, none of them any-combo, picked at random: of `type` if it has enough, else of
/// another colour. Empty when no colour has.
CellList getClickableTiles(const Cells& cells, int nbTiles, std::optional<int> type = std::nullopt);

} // namespace game
