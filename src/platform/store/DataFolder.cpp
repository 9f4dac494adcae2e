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

/// Open on the folder and locked, unless it cannot be opened or the file system has no locks.
std::unique_ptr<Descriptor> lockFolder(const fs::path& path) {
    auto lock = std::make_unique<Descriptor>(path, O_RDONLY | O_DIRECTORY);
    if (lock->isOpen() && ::flock(lock->number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Another instance is already running on the data folder " + path.string());
    return lock;
}

} // namespace

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code ignored;
    fs::create_directories(_path, ignored);
    _lock = lockFolder(_path);
}

DataFolder::~DataFolder() = default;

FolderHold::FolderHold(const fs::path& path)
    : _path(fs::absolute(path)), _folder(std::make_unique<Descriptor>(_path, O_RDONLY | O_DIRECTORY)) {}

FolderHold::~FolderHold() = default;

void FolderHold::renew() {
    struct stat held {};
    struct stat there {};
    if (_folder->isOpen() && ::fstat(_folder->number(), &held) == 0 && ::stat(_path.c_str(), &there) == 0 &&
        held.st_dev == there.st_dev && held.st_ino == there.st_ino)
        return;
    _folder = lockFolder(_path);
}

fs::path defaultDataFolder(const std::string& programName) {
    const Handle<char, SDL_free> folder(SDL_GetPrefPath("", programName.c_str()));
    if (!folder)
        throw sdl::failure("There is no folder for the saved game");
    return folder.get();
}

} // namespace platform
