#pragma once

#include "bot/Position.h"
#include "game/meta/MissionVO.h"

namespace bot {

/// A rough guess at the number of moves that the objective still takes; 0 once it is met.
double effortLeft(const game::MissionVO& mission, const Position& position);

} // namespace bot
