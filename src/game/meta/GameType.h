#pragma once

namespace game {

/// What a score-attack game or a level is limited in.
enum class GameType { Moves, Chrono };

} // namespace game
