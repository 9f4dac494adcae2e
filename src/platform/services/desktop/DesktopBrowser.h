#pragma once

#include "platform/services/Browser.h"
#include "platform/services/desktop/Launcher.h"

namespace platform {

/// Hands web and store addresses, and no others, to the desktop. The bundled privacy page opens over the program.
class DesktopBrowser : public Browser {
public:
    explicit DesktopBrowser(std::shared_ptr<Launcher> launcher) : _launcher(std::move(launcher)) {}

    void open(const std::string& address) override;

private:
    std::shared_ptr<Launcher> _launcher;
};

} // namespace platform
