#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class Descriptor;

/// The folder of the player's data, made if need be and held against other instances for as long as this object lives.
/// The system lets go of it when the process ends, so a crash leaves no stale lock.
class DataFolder {
public:
    /// Throws std::runtime_error, with a line for the player, when another instance holds it. A folder that cannot be
    /// made is no error here: the game can be played without, and saving will say what is wrong.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    /// Absolute.
    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
    std::unique_ptr<Descriptor> _lock;
};

/// Follows the data folder while the game runs. Should it be moved or deleted, the one made again in its place is held
/// as the first was, so that no other instance can start on it and save over this one.
class FolderHold {
public:
    /// For the folder that a DataFolder holds.
    explicit FolderHold(const std::filesystem::path& path);
    ~FolderHold();

    /// Holds the folder now at the path, if it is not the one held. Throws std::runtime_error, with a line for the
    /// player, when another instance holds it.
    void renew();

private:
    std::filesystem::path _path;
    /// Open on the folder held, so that it cannot be taken for a new one.
    std::unique_ptr<Descriptor> _folder;
};

/// Where the system keeps a program's data for this user. Throws std::runtime_error when it has no such place.
std::filesystem::path defaultDataFolder(const std::string& programName);

} // namespace platform
