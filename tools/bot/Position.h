#pragma once

#include "game/meta/UpdateMissionVO.h"
#include "game/tilemap/rules/Clear.h"

namespace bot {

/// What a player sees of a game in progress.
struct Position {
    game::Cells cells;
    game::UpdateMissionVO counters;
    int score = 0;
};

/// What a clear is sure to lead to: the tiles fall, and the squares that they form go off. Nobody knows the new tiles
/// in advance, so their cells stay vacant.
Position foresee(Position position, const game::Clear& clear);

} // namespace bot
