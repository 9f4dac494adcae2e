#include "platform/store/DataFolder.h"

#include "platform/core/Descriptor.h"
#include "platform/core/Handle.h"
#include "platform/gfx/SdlSurface.h"

#include <SDL.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

namespace platform {

namespace fs = std::filesystem;

namespace {

bool isSameFolder(const Descriptor& folder, const fs::path& path) {
    struct stat held {};
    struct stat there {};
    return folder.isOpen() && ::fstat(folder.number(), &held) == 0 && ::stat(path.c_str(), &there) == 0 &&
           held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

/// Open on the folder and locked, unless it cannot be opened or the file system has no locks.
std::unique_ptr<Descriptor> lockFolder(const fs::path& path) {
    auto folder = std::make_unique<Descriptor>(path, O_RDONLY | O_DIRECTORY);
    if (folder->isOpen() && ::flock(folder->number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Another instance is already running on the data folder " + path.string());
    return folder;
}

} // namespace

FolderLock::FolderLock(const fs::path& path) : _path(fs::absolute(path)), _folder(lockFolder(_path)) {}

FolderLock::~FolderLock() = default;

void FolderLock::renew() {
    // A lock belongs to an open folder, so the folder locked must not be opened and locked again: that would clash.
    if (!isSameFolder(*_folder, _path))
        _folder = lockFolder(_path);
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code ignored;
    fs::create_directories(_path, ignored);
    _lock = std::make_shared<FolderLock>(_path);
}

DataFolder::~DataFolder() = default;

fs::path defaultDataFolder(const std::string& programName) {
    const Handle<char, SDL_free> folder(SDL_GetPrefPath("", programName.c_str()));
    if (!folder)
        throw sdl::failure("There is no folder for the saved game");
    return folder.get();
}

} // namespace platform
