#pragma once

#include "Main.h"
#include "harness/Recorders.h"
#include "platform/Runtime.h"
#include "platform/store/DataFolder.h"

namespace harness {

struct GameOptions {
    platform::Size size = {480, 800};
    std::uint64_t seed = 1;
    /// The device's.
    std::string languageCode = "en";
    /// The text of a level table to play in place of the game's own.
    std::optional<std::string> levels;
    bool hasAds = true;
    /// Under the store; the real one when null.
    std::shared_ptr<platform::Disk> disk;
};

/// The real game without a window, on the virtual clock, with the real store and the house ads. It has started up by
/// the time it is built; its first screen comes a quarter of a second later.
class HeadlessGame {
public:
    HeadlessGame(const std::filesystem::path& dataFolder, const GameOptions& options = {});

    platform::Runtime& runtime() { return _runtime; }
    platform::VirtualClock& clock() { return _clock; }
    const Recorders& recorders() const { return _recorders; }

    /// Nothing else lets time pass. It ends early if the game exits.
    void wait(double seconds);
    void tap(platform::Point position);

    /// Writes a field, or "container.entry", and saves. Throws std::invalid_argument when that cannot be done, and
    /// std::runtime_error, with the reason, when the save fails.
    static void set(const std::string& path, const platform::Json& value);

private:
    platform::FileSet _assets;
    platform::DataFolder _dataFolder;
    platform::VirtualClock _clock;
    Recorders _recorders;
    platform::Runtime _runtime;
    platform::Owner _listeners;
    std::optional<game::RunningGame> _game;
};

} // namespace harness
