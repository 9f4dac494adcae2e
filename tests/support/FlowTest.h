#pragma once

#include "game/Registry.h"
#include "harness/HeadlessGame.h"
#include "harness/Survey.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

/// A fixture that plays the real game, from an empty data folder, as a player would.
class FlowTest : public testing::Test {
protected:
    /// Starts the game, or starts it again on the same data folder, and waits for its first screen to fade in.
    void start(const harness::GameOptions& options = {});
    /// Switches to a screen as the driver's `open` does, and waits for it to fade in.
    void open(const std::string& className, const std::string& argument = "");

    void wait(double seconds) { app->wait(seconds); }
    /// Steps frames until the condition holds. Throws if it does not within the time.
    void waitUntil(const std::function<bool()>& condition, double maxSeconds = 30);
    void tap(platform::Point position) { app->tap(position); }
    void pressBack() { app->runtime().pressKey(platform::Key::Back); }

    /// The reachable buttons with that label or that art, back to front.
    static std::vector<harness::ButtonSighting> buttons(const std::string& labelOrArt);
    /// Throws unless such a button can be reached.
    void tapButton(const std::string& labelOrArt, std::size_t index = 0);

    /// Since the last call.
    std::vector<std::string> takeEvents(harness::EventKind kind);

    TempFolder dataFolder;
    std::optional<harness::HeadlessGame> app;
};
