#pragma once

#include "platform/core/Owner.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

/// Starts other programs of the desktop, without waiting for them.
class Launcher {
public:
    virtual ~Launcher() = default;

    /// The program's name, then its arguments, which no shell ever sees. False when it could not be started.
    virtual bool run(std::vector<std::string> command) = 0;
    /// Hands an address to the desktop's handler. False when there is none.
    virtual bool openAddress(const std::string& address) = 0;
};

/// Collects the programs that have ended at each frame, so that they do not linger as zombies.
class SystemLauncher : public Launcher, private Owner {
public:
    SystemLauncher();

    bool run(std::vector<std::string> command) override;
    bool openAddress(const std::string& address) override;

private:
    void reap();

    std::vector<pid_t> _children;
};

} // namespace platform
