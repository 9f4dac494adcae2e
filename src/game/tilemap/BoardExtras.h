#pragma once

#include "game/tilemap/GameMap.h"

// Facilities of the board that no screen uses at present.
namespace game {

/// Plays the first combo that a tile makes with two others within two cells of it. False if there is none.
bool checkAutoMatches(GameMap& board, const Tile& piece);
/// Hands a touch to the board only while `Registry::isControlDown` is set.
void checkCtrlKey(GameMap& board, Tile& tile);
/// A white wave that lifts the tiles, from the bottom right corner to the top left one.
void shineAllTiles(const GameMap& board);
/// Hides the theme's full-screen background, if there is one.
void onFullBGEnded();

/// A simpler gravity: each tile above an emptied cell moves down one row, or two to get over a hole.
void affectAbove1(Cells& cells, Cell emptied);
/// Each tile's type, or a space, row by row; then an empty line.
std::string getMapString(const Cells& cells);
/// The share of all cells, holes included, whose tile has no lock, combo mark or tires.
double getRatioFreeTiles(const Cells& cells);

/// The lowest tile, the leftmost among equals; null if there is none.
TilePtr getBottomDownTile(const std::vector<TilePtr>& tiles);
/// Drops the tiles that have left the board.
void removeUselessTiles(std::vector<TilePtr>& tiles);

} // namespace game
