#pragma once

#include "game/tilemap/rules/BoardSetup.h"

/// Boards as text: rows from the top, "/" between rows, spaces between cells.
///
///     2     a tile of colour 2         2a    any-combo         L3    a lock with the count 3
///     2s4   with four screws           2c5   only combo 5      #     a hole
///     2t    with tires                 .     a vacant cell     +     a tile that came with a refill
namespace boardText {

game::Cells parse(std::string_view text);
/// The cells of `newTiles` are written "+".
std::string write(const game::Cells& cells, const game::CellList& newTiles = {});
/// One digit for each cell of a board: how often the list names it, or "." for never.
std::string writeMarks(const game::Cells& board, const game::CellList& marked);

/// Builds those very tiles, except that screwed ones have all four screws. No cell may be vacant.
game::BoardSetup setupOf(const game::Cells& cells);

} // namespace boardText

namespace game {
void PrintTo(const Cell& cell, std::ostream* out);
} // namespace game
