#pragma once

#include "game/meta/MissionVO.h"
#include "kiln/utils/KlnCSV.h"

namespace game {

/// Reads the text of a level table and checks every row; no language needs to be chosen yet. Throws
/// std::runtime_error, naming the level and the column, at the first fault.
std::shared_ptr<KlnCSV> readLevelTable(std::string_view text);

/// The table's highest level number.
int lastLevelOf(const KlnCSV& table);
/// In the current language. Throws std::out_of_range when the table has no such level.
MissionVO missionOf(const KlnCSV& table, int level);

} // namespace game
