#pragma once

#include <map>
#include <string>

namespace platform {

struct SocialEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

/// The app events of a social platform.
class Social {
public:
    virtual ~Social() = default;

    virtual bool isSupported() const = 0;
    virtual bool supportsAppEvents() const = 0;
    /// May throw.
    virtual void initialise(const std::string& appId) = 0;
    /// Empty when nobody is signed in.
    virtual std::string userId() const = 0;
    virtual void logEvent(const SocialEvent& event) = 0;
};

} // namespace platform
