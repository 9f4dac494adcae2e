#pragma once

#include "bot/Position.h"
#include "game/meta/MissionVO.h"
#include "game/tilemap/rules/ComboShapes.h"

namespace game {
class LevelScreen;
}

/// The bot's decisions. They depend on their arguments alone, so they serve whoever taps the tiles.
namespace bot {

/// How many plain moves are weighed before each move, out of the hundreds that a board offers. The levels are tuned for
/// a casual player; an expert wins far more of them at the first try.
constexpr int CASUAL = 5;
constexpr int EXPERT = 64;

/// The three cells to tap. It sees every combo, and looks one move ahead for those that it can set up. Nothing only when
/// the board has no legal move.
std::optional<game::Triple> chooseMove(const game::MissionVO& mission, const Position& position,
                                       const game::DeckSlots& deck, int attention = CASUAL);
/// The same for a level in play, whose board must be at rest. A lesson's guided move comes first.
std::optional<game::Triple> chooseMove(const game::LevelScreen& screen, int attention = CASUAL);

/// The combos that a level asks for: the one that it teaches, and those of its combo-only tiles.
std::vector<int> combosNeededBy(const game::MissionVO& mission);
/// The deck with those combos in it, in place of the last ones that the level can do without.
game::DeckSlots chooseDeck(const game::MissionVO& mission, game::DeckSlots deck);

/// The three cells of the move that a level's lesson makes the player open with.
std::optional<game::Triple> guidedMoveOf(const game::MissionVO& mission);

} // namespace bot
