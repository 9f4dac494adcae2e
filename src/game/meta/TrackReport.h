#pragma once

#include "game/Game.h"

#include <string>
#include <vector>

namespace game {

/// The developer screen's report. It lists the profile's containers whose names begin with "report": add one to the
/// profile to track something.
class TrackReport {
public:
    TrackReport() = delete;

    static void registerTrackers();
    /// Loads every entry that the store holds for that container.
    static void registerTracker(const std::string& name);

    /// Where a tracker would count wins and defeats. They record nothing while the profile has none.
    static void reportWin(int /*level*/, double /*secondsLeft*/, int /*movesLeft*/, int /*score*/ = -1) {}
    static void reportDefeat(int /*level*/, const std::vector<std::string>& /*collectTypes*/,
                             const std::vector<std::string>& /*quantitiesLeft*/, int /*score*/) {}

    /// The player's id, then a line for each tracked entry. The text also goes to the clipboard.
    static std::string getReportValues();
};

} // namespace game
