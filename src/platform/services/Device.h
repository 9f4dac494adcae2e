#pragma once

#include <string>

namespace platform {

/// What the device says about itself, and its switches.
class Device {
public:
    virtual ~Device() = default;

    /// Starts what the other services run on, so it comes before them. May throw.
    virtual void initialiseExtensions() = 0;

    /// Such as "en" or "fr-CA"; may be empty.
    virtual std::string languageCode() const = 0;
    virtual std::string manufacturer() const = 0;
    bool isAndroid() const { return manufacturer().find("Android") != std::string::npos; }

    virtual void setKeepAwake(bool keepsAwake) = 0;
    virtual void setRunsInBackground(bool runsInBackground) = 0;
};

} // namespace platform
