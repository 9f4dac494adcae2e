#pragma once

#include "bot/Position.h"
#include "game/meta/MissionVO.h"
#include "game/tilemap/rules/ComboShapes.h"

namespace game {
class LevelScreen;
}

/// The bot's decisions. They depend on their arguments alone, so they serve whoever taps the tiles.
namespace bot {

/// The three cells to tap. It sees every combo, and looks one move ahead for those that it can set up. Nothing only
/// when the board has no legal move.
std::optional<game::Triple> chooseMove(const game::MissionVO& mission, const Position& position,
                                       const game::DeckSlots& deck);
/// The same for a level in play, whose board must be at rest. A lesson's guided move comes first.
std::optional<game::Triple> chooseMove(const game::LevelScreen& screen);

/// The three cells of the move that a level's lesson makes the player open with.
std::optional<game::Triple> guidedMoveOf(const game::MissionVO& mission);

} // namespace bot
