/*
 * Runs the game in a desktop window: it parses the options, opens the window, builds a runtime
 * with the desktop's services and hands both to the main loop. A standard exception on the way is
 * logged and becomes a failing exit status.
 */
#include "EmbeddedAssets.h"
#include "Main.h"
#include "platform/audio/MixerOutput.h"
#include "platform/core/Log.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Options.h"
#include "platform/services/desktop/DesktopServices.h"
#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <random>

using namespace platform;

namespace {

constexpr const char* COMMAND = "grellapop";

void play(const Options& options) {
    log::setVerbose(options.isVerbose);
    const Settings settings = options.settingsFile ? loadSettings(*options.settingsFile) : Settings();
    const DataFolder dataFolder(options.dataFolder ? *options.dataFolder : defaultDataFolder(COMMAND));
    Window window(game::Main::PROGRAM_NAME, options.size);

    SystemClock clock;
    Runtime runtime(embeddedAssets(), window.pixelSize(), clock, std::random_device()());
    runtime.install(makeDesktopServices(dataFolder, settings));
    runtime.audio().setOutput(makeMixerOutput());
    window.setIcon(runtime.art().rasterise("WindowIcon", 1, 2));

    // Declared last so that it is destroyed first, while the runtime, the clock and the window
    // still exist.
    const game::RunningGame game;
    runMainLoop(runtime, window);
}

} // namespace

int main(int argc, char** argv) {
    try {
        // When parsing yields no options there is nothing to play, and the program still ends with
        // success.
        if (const auto options = parseOptions(argc, argv, {COMMAND, GRELLAPOP_VERSION, "A tile-matching puzzle game."}))
            play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        log::error(COMMAND, ": ", error.what());
        return EXIT_FAILURE;
    }
}
