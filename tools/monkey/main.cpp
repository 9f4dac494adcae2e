/*
 * Runs the random player for a range of consecutive seeds, one round per seed. The seed alone
 * decides both the starting screen and what the round's Monkey is built with, so a round's number
 * is enough to ask for it again. A round that throws is logged and counted, and the next one still
 * runs. The exit status is a failure if at least one round threw.
 */
#include "harness/Monkey.h"
#include "harness/Screens.h"
#include "platform/core/Log.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    std::uint64_t firstSeed = 1;
    int nbRounds = 100;
    int nbActions = 500;

    CLI::App app("Plays the game at random, in rounds that start from each screen in turn.", "grellapop-monkey");
    app.add_option("--seed", firstSeed, "The first round's seed; each round takes the next")->capture_default_str();
    app.add_option("--rounds", nbRounds, "How many rounds")->capture_default_str();
    app.add_option("--actions", nbActions, "How many actions in a round")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    const std::vector<std::string> screens = harness::screenNames();
    int nbFailures = 0;
    for (std::uint64_t seed = firstSeed; seed < firstSeed + nbRounds; ++seed) {
        // The seed wraps round the list: with 4 screens, seed 6 starts from index 2.
        const std::string& screen = screens[seed % screens.size()];
        // Flushed first, so that a crash leaves its seed on the last line.
        std::cout << "seed " << seed << " from " << screen << '\n' << std::flush;
        try {
            harness::Monkey(seed).roam(screen, nbActions);
        } catch (const std::exception& error) {
            platform::log::error("seed ", seed, ": ", error.what());
            ++nbFailures;
        }
    }
    return nbFailures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
