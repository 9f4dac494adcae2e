#pragma once

#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;

    /// False when there is no clipboard to be had.
    virtual bool setText(const std::string& text) = 0;
};

} // namespace platform
