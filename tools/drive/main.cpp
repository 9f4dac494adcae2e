/*
 * Turns the command line into GameOptions, builds a headless game on the given data folder, and
 * hands it to harness::drive, which answers the commands until it returns.
 */
#include "harness/Driver.h"
#include "platform/core/Log.h"
#include "platform/desktop/Options.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv) {
    harness::GameOptions options;
    std::string dataFolder;
    std::string size = "480x800";
    std::string levelsFile;
    std::string ads = "on";
    bool isVerbose = false;

    CLI::App app("Runs the game without a window, on a virtual clock, by commands read from standard input.",
                 "grellapop-drive");
    app.add_option("--data-dir", dataFolder, "Where progress is saved")->required();
    app.add_option("--size", size, "The stage's size in pixels")->capture_default_str();
    app.add_option("--seed", options.seed, "The seed of every random draw")->capture_default_str();
    app.add_option("--language", options.languageCode, "The device's language code")->capture_default_str();
    app.add_option("--levels", levelsFile, "A level table to play in place of the game's own");
    app.add_option("--ads", ads, "Whether there are ads")->check(CLI::IsMember({"on", "off"}))->capture_default_str();
    app.add_flag("--verbose", isVerbose, "Write the debug output to standard error");
    // Returns from main on a parse error or --help, before the data folder is touched.
    CLI11_PARSE(app, argc, argv);

    try {
        // Comes first, so that whatever is logged while the game is built already follows the
        // flag.
        platform::log::setVerbose(isVerbose);
        options.size = platform::parseSize(size);
        options.hasAds = ads == "on";
        // Without a file, options.levels stays empty and the game keeps its own table.
        if (!levelsFile.empty())
            options.levels = platform::readFile(levelsFile);
        harness::HeadlessGame game(platform::parseDataFolder(dataFolder), options);
        harness::drive(game, std::cin, std::cout);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // A refused command never gets here, as drive answers it itself; what arrives is a failed
        // setup or an error inside the game.
        platform::log::error(app.get_name(), ": ", error.what());
        return EXIT_FAILURE;
    }
}
