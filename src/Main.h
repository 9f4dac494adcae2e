#pragma once

#include "game/Game.h"
#include "kiln/core/KlnCore.h"

namespace game {

/// The entry class. It sets the device's services up, loads the profile on its first frame and opens the first screen;
/// from then on it answers to the lifecycle and to the back key.
class Main : public KlnCore {
public:
    static constexpr const char* PROGRAM_NAME = "GRELLAPOP";

    Main();

protected:
    void addedToStage() override;

private:
    static void startSocialPlatform();
    void startAnalytics();
    static void startAds();
    void listenToTheDevice();

    static void logAppEvent();
    static void launchGame();
    static void handleActivate();
    static void handleDeactivate();
    static void handleKeyDown(KeyEvent& event);
    static void handleKeyUp(KeyEvent& event);

    /// Shows the save's notices on whichever screen is up.
    std::shared_ptr<Owner> _saveNotices;
};

/// The game on the current runtime, whose services must be installed; it starts up in the next frame. It leaves nothing
/// static behind, so that another can follow it in the same process.
class RunningGame {
public:
    RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;
    ~RunningGame();
};

} // namespace game
