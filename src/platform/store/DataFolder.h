#pragma once

#include <filesystem>
#include <memory>

namespace platform {

class Descriptor;

/// Keeps a folder locked against other instances of the game, and follows it while the game runs: should it be moved
/// or deleted, the one made again in its place is locked as the first was, so that no other instance can start on it
/// and save over this one. The system lets go of the lock when the process ends, so a crash leaves no stale lock.
class FolderLock {
public:
    /// Throws std::runtime_error, with a line for the player, when another instance holds it. A folder that cannot
    /// be opened is no error here: it is tried again at `renew`.
    explicit FolderLock(const std::filesystem::path& path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Locks the folder now at the path, unless it is the one locked, and lets go of the one before. Throws as the
    /// constructor does.
    void renew();

private:
    std::filesystem::path _path;
    /// Open on the folder locked, so that it cannot be taken for a new one.
    std::unique_ptr<Descriptor> _folder;
};

/// The folder of the player's data, made if need be and locked against other instances for as long as this object, or
/// a store that shares its lock, lives.
class DataFolder {
public:
    /// Throws std::runtime_error, with a line for the player, when another instance holds it. A folder that cannot be
    /// made is no error here: the game can be played without, and saving will say what is wrong.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    /// Absolute.
    const std::filesystem::path& path() const { return _path; }
    /// The one lock of the folder, for whatever writes into it.
    const std::shared_ptr<FolderLock>& lock() const { return _lock; }

private:
    std::filesystem::path _path;
    std::shared_ptr<FolderLock> _lock;
};

/// Where the system keeps a program's data for this user. Throws std::runtime_error when it has no such place.
std::filesystem::path defaultDataFolder(const std::string& programName);

} // namespace platform
