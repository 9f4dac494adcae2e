#pragma once

#include "game/screens/DorvScreen.h"
#include "platform/widgets/TextField.h"

namespace game {

/// The developer's panel: it edits the profile, has levels played or shown one after another, and prints the tracking
/// report. No control of the game leads here.
class DebugScreen : public DorvScreen {
public:
    DebugScreen();

private:
    using Field = std::shared_ptr<TextField>;

    void addProfileButtons();
    void addReport();
    void addLevelUnlock();
    void addLevelRuns();
    void addCommand(const char* label, Point position, std::function<void()> action);
    Field addField(const char* text, Point position);

    void unlockLevel();
    void startAutoPlay();
    void startScreenshots();
    /// Whether the field names a level, where the first one is called `firstNumber`. If not, the output box says so.
    bool checkLevel(const Field& field, int firstNumber = 0);

    Field _output;
    Field _level;
    Field _minLevel;
    Field _maxLevel;
    Field _nbRepeats;
};

} // namespace game
