/*
 * Plays a range of levels, several games each, and prints the results as a Markdown table, or
 * draws the opening boards into a PNG instead. The options are parsed first; then the arena is
 * built, with the replacement level table if one is given, and the range is checked before either
 * job starts.
 */
#include "BoardSheet.h"
#include "Report.h"
#include "game/Registry.h"
#include "platform/gfx/ImageFiles.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace campaign;

namespace {

struct Options {
    std::filesystem::path levels;
    int firstLevel = 0;
    // The bound is inclusive. run lowers it to Registry::nbLevels at most, so leaving out --to
    // does not count up to the largest int.
    int lastLevel = std::numeric_limits<int>::max();
    int nbSeeds = 40;
    std::optional<int> slot;
    bool listsGames = false;
    std::filesystem::path sheet;
};

void measure(bot::Arena& arena, const Options& options) {
    (options.listsGames ? writeGamesHeader : writeSummaryHeader)(std::cout);
    for (int level = options.firstLevel; level <= options.lastLevel; ++level) {
        std::vector<bot::Outcome> games;
        // Each level gets the same seeds, 0 to nbSeeds - 1, so a rerun with the same options asks
        // for the same games.
        for (int seed = 0; seed < options.nbSeeds; ++seed) {
            games.push_back(arena.play(level, seed));
            if (options.listsGames)
                writeGame(std::cout, level, seed, games.back());
        }
        if (!options.listsGames)
            writeSummary(std::cout, level, games);
    }
}

void run(Options options) {
    bot::Arena arena(options.levels.empty() ? std::nullopt : std::optional(platform::readFile(options.levels)));
    arena.newestComboSlot = options.slot;
    options.lastLevel = std::min(options.lastLevel, game::Registry::nbLevels);
    if (options.firstLevel > options.lastLevel)
        throw std::invalid_argument("There is no level in that range");
    if (options.sheet.empty())
        measure(arena, options);
    else
        platform::savePng(drawBoardSheet(arena, options.firstLevel, options.lastLevel), options.sheet);
}

} // namespace

// The try covers the whole body, so a std::exception from building the arena, playing or saving
// the picture ends as its message on standard error and exit code 1.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Plays the levels many times over, and tells how hard each one is.");
    app.add_option("--levels", options.levels, "A level table to play in place of the game's own")
        ->check(CLI::ExistingFile);
    app.add_option("--from", options.firstLevel, "The first level, counted from 0")->check(CLI::NonNegativeNumber);
    app.add_option("--to", options.lastLevel, "The last level");
    app.add_option("--seeds", options.nbSeeds, "Games a level")->check(CLI::PositiveNumber)->capture_default_str();
    app.add_option("--slot", options.slot, "Play with the newest combo in this slot of the deck")
        ->check(CLI::Range(0, 3));
    app.add_flag("--games", options.listsGames, "List every game instead of summing each level up");
    app.add_option("--sheet", options.sheet, "Play nothing, and draw the opening boards into this PNG");
    // The macro returns from main on a parse error or --help, so run only receives options that
    // passed their checks.
    CLI11_PARSE(app, argc, argv);
    run(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
