#pragma once

#include "game/meta/MissionVO.h"

namespace game {

/// Throws ColumnError unless the mission's board can be built, its lesson followed and its level ended. Whether it can
/// be won is the designer's business.
void checkMission(const MissionVO& mission);

} // namespace game
