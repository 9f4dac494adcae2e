#pragma once

#include "bot/Arena.h"

#include <ostream>
#include <span>

/// The bot's results, as the lines of Markdown tables.
namespace campaign {

/// One line a level.
void writeSummaryHeader(std::ostream& out);
void writeSummary(std::ostream& out, int level, std::span<const bot::Outcome> games);

/// One line a game.
void writeGamesHeader(std::ostream& out);
void writeGame(std::ostream& out, int level, int seed, const bot::Outcome& game);

} // namespace campaign
