/*
 * Starts programs with posix_spawnp and keeps their process ids, which reap goes through at each
 * frame. Addresses go to SDL instead and leave no child to track.
 */
#include "platform/services/desktop/Launcher.h"

#include "platform/Runtime.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace platform {

SystemLauncher::SystemLauncher() {
    runtime().enterFrame.connect(*this, [this] { reap(); });
}

bool SystemLauncher::run(std::vector<std::string> command) {
    // The list ends with a null.
    std::vector<char*> arguments(command.size() + 1);
    // The pointers lead into command, which is this function's own copy and outlives the call.
    std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
    pid_t child = 0;
    if (::posix_spawnp(&child, command.at(0).c_str(), nullptr, nullptr, arguments.data(), environ) != 0)
        return false;
    _children.push_back(child);
    return true;
}

bool SystemLauncher::openAddress(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

void SystemLauncher::reap() {
    // waitpid gives 0 while the child still runs. An ended child gives its id and an error gives
    // -1, and both leave the list.
    std::erase_if(_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace platform
