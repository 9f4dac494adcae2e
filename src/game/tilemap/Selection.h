#pragma once

#include "game/tilemap/Playfield.h"

namespace game {

/// The tiles picked so far towards a move: two at most, of one colour, both showing their selected look.
class Selection {
public:
    /// The third tile of a colour empties the selection and gives the move; the first two keep their look. A tile of
    /// another colour starts over. A tile that is selected already, locked or screwed changes nothing.
    std::optional<Triple> pick(Tile& tile, const Playfield& field);
    void unselectTiles();

private:
    std::vector<TilePtr> _tiles;
};

} // namespace game
