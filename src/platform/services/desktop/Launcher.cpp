#include "platform/services/desktop/Launcher.h"

#include "platform/Runtime.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

SystemLauncher::SystemLauncher() {
    runtime().enterFrame.connect(*this, [this] { reap(); });
}

bool SystemLauncher::run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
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
    std::erase_if(_children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace platform
