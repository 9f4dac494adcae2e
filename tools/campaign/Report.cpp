/*
 * Turns played games into rows of a Markdown table, with one row per game or one per level. A
 * summary row takes its win rate and stuck count from all the games, but its means and star shares
 * from the wins alone. Each header must keep the column order of its row writer, since nothing
 * else ties the two together.
 */
#include "Report.h"

#include "game/Registry.h"
#include "game/meta/LevelTable.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <cmath>

namespace campaign {

using namespace game;
using bot::Outcome;

namespace {

constexpr int NB_STARS = 3;

void writeLine(std::ostream& out, const auto&... cells) {
    ((out << "| " << cells << ' '), ...);
    out << '|' << std::endl;
}

void writeHeader(std::ostream& out, const auto&... titles) {
    writeLine(out, titles...);
    // The comma drops each title and yields a cell of dashes, so the separator row gets as many
    // cells as the header.
    writeLine(out, (static_cast<void>(titles), "---")...);
}

long meanOf(std::span<const Outcome> games, const auto& valueOf) {
    double sum = 0;
    for (const Outcome& game : games)
        sum += std::invoke(valueOf, game);
    // An empty span gives 0 instead of a division by zero, so a level that was never won shows 0
    // for its means.
    return games.empty() ? 0 : std::lround(sum / static_cast<double>(games.size()));
}

long percentageOf(std::span<const Outcome> games, const auto& isCounted) {
    // Each game is worth 100 or 0, so the mean is the percentage: 3 games out of 8 give 37.5,
    // rounded to 38.
    return meanOf(games, [&](const Outcome& game) { return std::invoke(isCounted, game) ? 100 : 0; });
}

std::string starSharesOf(std::span<const Outcome> wins) {
    std::vector<std::string> shares;
    // Shares are rounded one by one and may not add up to 100: three wins with 1, 2 and 3 stars
    // give 0 / 33 / 33 / 33.
    for (int nbStars = 0; nbStars <= NB_STARS; ++nbStars)
        shares.push_back(
            std::to_string(percentageOf(wins, [&](const Outcome& win) { return win.nbStars == nbStars; })));
    return join(shares, " / ");
}

std::string limitOf(const MissionVO& mission) {
    return mission.isTimed() ? std::to_string(mission.chrono) + " s" : std::to_string(mission.moves);
}

} // namespace

void writeSummaryHeader(std::ostream& out) {
    writeHeader(out, "level", "limit", "won %", "left", "score", "0 / 1 / 2 / 3 stars %", "stuck");
}

void writeSummary(std::ostream& out, int level, std::span<const Outcome> games) {
    std::vector<Outcome> wins;
    std::ranges::copy_if(games, std::back_inserter(wins), &Outcome::isWon);
    writeLine(out, level, limitOf(missionOf(*Registry::csvLevels, level)), percentageOf(games, &Outcome::isWon),
              meanOf(wins, &Outcome::nbLeft), meanOf(wins, &Outcome::score), starSharesOf(wins),
              std::ranges::count_if(games, &Outcome::isStuck));
}

void writeGamesHeader(std::ostream& out) {
    writeHeader(out, "level", "seed", "end", "left", "score", "stars");
}

void writeGame(std::ostream& out, int level, int seed, const Outcome& game) {
    const char* loss = game.isStuck ? "stuck" : "lost";
    writeLine(out, level, seed, game.isWon ? "won" : loss, game.nbLeft, game.score, game.nbStars);
}

} // namespace campaign
