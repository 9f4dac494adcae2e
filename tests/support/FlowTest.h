#pragma once

#include "game/Registry.h"
#include "game/screens/levels/LevelScreen.h"
#include "harness/HeadlessGame.h"
#include "harness/PlaySurvey.h"
#include "harness/TempFolder.h"
#include "support/Buttons.h"

#include <gmock/gmock.h>

/// The columns of a level that are not empty, its number apart.
using LevelRow = std::map<std::string, std::string>;
/// The text of a table of these levels, for GameOptions::levels.
std::string levelTable(const std::vector<LevelRow>& rows);

/// A fixture that plays the real game, from an empty data folder, as a player would.
class FlowTest : public testing::Test {
protected:
    /// Starts the game, or starts it again on the same data folder, and waits for its first screen to fade in.
    void launch(const harness::GameOptions& options = {});
    /// The same for a player who has had the first lessons.
    void start(const harness::GameOptions& options = {});
    /// Buys that theme for nothing and wears it.
    static void wearTheme(int theme);
    /// Switches to a screen as the driver's `open` does, and waits for it to fade in.
    void open(const std::string& className, const std::string& argument = "");

    void wait(double seconds) { app->wait(seconds); }
    /// Steps frames until the condition holds. Throws if it does not within the time.
    void waitUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    /// Until that screen has faded in.
    void waitForScreen(const std::string& className);
    void tap(platform::Point position) { app->tap(position); }
    /// One stroke.
    void slide(platform::Point from, platform::Point to);
    void pressBack() { app->runtime().pressKey(platform::Key::Back); }

    /// The reachable buttons with that label or that art, back to front.
    static std::vector<harness::ButtonSighting> buttons(const std::string& labelOrArt) {
        return buttonsNamed(labelOrArt);
    }
    /// Throws unless such a button can be reached.
    void tapButton(const std::string& labelOrArt, std::size_t index = 0) { tap(positionOfButton(labelOrArt, index)); }

    /// From the first lesson to the tap on OK after the third, by the pointer alone. Throws if one does not lead on.
    void walkThroughLessons();

    /// Opens a level, closes its briefing and waits for the HUD.
    void beginLevel(int iLevel);
    /// The current screen. These throw if it is of another kind.
    static game::GameScreen& play();
    static game::LevelScreen& level();

    void tapCell(game::Cell cell) { tap(harness::centerOnStage(play().gameMap(), cell)); }
    /// Taps the three tiles; no time passes.
    void playMove(const game::Triple& triple);
    /// The same with a line if the board offers one, else with any three tiles of one colour.
    void playAnyMove();
    /// Until the board takes the next move. It must not have ended.
    void waitForBoard();
    /// Plays until the game is over, and stops on the frame where the screen hears of it.
    void playToTheEnd();

    /// Since the last call.
    std::vector<std::string> takeEvents(harness::EventKind kind);

    harness::TempFolder dataFolder;
    std::optional<harness::HeadlessGame> app;
};
