#include "platform/store/DataFolder.h"

#include "platform/core/Descriptor.h"
#include "platform/core/Handle.h"
#include "platform/gfx/SdlSurface.h"

#include <SDL.h>
#include <sys/file.h>

#include <cerrno>

namespace platform {

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code ignored;
    fs::create_directories(_path, ignored);
    _lock = std::make_unique<Descriptor>(_path, O_RDONLY | O_DIRECTORY);
    if (_lock->isOpen() && ::flock(_lock->number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Another instance is already running on the data folder " + _path.string());
}

DataFolder::~DataFolder() = default;

fs::path defaultDataFolder(const std::string& programName) {
    const Handle<char, SDL_free> folder(SDL_GetPrefPath("", programName.c_str()));
    if (!folder)
        throw sdl::failure("There is no folder for the saved game");
    return folder.get();
}

} // namespace platform
