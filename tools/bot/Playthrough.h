#pragma once

#include "harness/HeadlessGame.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace bot {

/// A player who goes through the campaign with the pointer alone, from an empty data folder, and lets the bot pick
/// the moves: lessons, briefings, deck changes, overlays, results, ads, dialogs and chests.
class Playthrough {
public:
    explicit Playthrough(std::filesystem::path dataFolder) : _dataFolder(std::move(dataFolder)) {}

    harness::HeadlessGame& app() { return *_app; }

    /// Starts the game, or starts it again on the same data folder, and waits for its first screen to fade in.
    void launch(std::uint64_t seed = 1);
    void walkThroughLessons();
    /// From the briefing of the level on screen, plays until the level of that number in the table has been won.
    /// Restarts the program now and then. Throws std::runtime_error if a level is lost too often in a row.
    void playUntilWon(int level);

    int nbDeckChanges() const { return _nbDeckChanges; }
    int nbChests() const { return _nbChests; }

private:
    void press(const std::string& labelOrArt, std::size_t index = 0);
    /// From its briefing to its result.
    void attemptLevel();
    void changeDeck();
    void returnToTheMap();

    std::filesystem::path _dataFolder;
    std::optional<harness::HeadlessGame> _app;
    int _nbDeckChanges = 0;
    int _nbChests = 0;
};

} // namespace bot
