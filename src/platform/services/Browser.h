#pragma once

#include <string>

namespace platform {

/// Shows pages that are not part of the game.
class Browser {
public:
    virtual ~Browser() = default;

    /// Takes a web or store address, or BUNDLED_PRIVACY_PAGE. The service itself tells the player of a failure.
    virtual void open(const std::string& address) = 0;
};

} // namespace platform
