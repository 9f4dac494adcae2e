#pragma once

#include "game/meta/LevelTable.h"

namespace bot {

/// The combos that a level asks for: the one that it teaches, and those of its combo-only tiles.
std::vector<int> combosNeededBy(const game::MissionVO& mission);
/// The deck with those combos in it, in place of the last ones that the level can do without.
game::DeckSlots chooseDeck(const game::MissionVO& mission, game::DeckSlots deck);

/// The combos that a player has once a level's briefing has opened, buying none.
std::vector<int> combosOwnedAt(const kiln::KlnCSV& table, int level);
/// The deck that a level is measured with: the first four combos owned, less those that must make way. With a slot, it
/// is that of a player who has put each later combo there.
game::DeckSlots usualDeckAt(const kiln::KlnCSV& table, int level, std::optional<int> newestIn = std::nullopt);

} // namespace bot
