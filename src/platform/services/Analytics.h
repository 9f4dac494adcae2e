/*
 * Describes an analytics service as an interface: start() takes one setup that carries the keys
 * for both phones, and a signal without arguments tells listeners that the remote configuration
 * has changed.
 */
#pragma once

#include "platform/core/Signal.h"
#include "platform/services/Settings.h"

#include <vector>

namespace platform {

struct AnalyticsSetup {
    bool hasInfoLog = false;
    bool hasVerboseLog = false;
    bool detectsAppVersion = false;
    std::vector<std::string> currencies;
    std::vector<std::string> itemTypes;
    AnalyticsKeys iosKeys;
    AnalyticsKeys androidKeys;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    Signal<> remoteConfigurationChanged;

    virtual void start(const AnalyticsSetup& setup) = 0;
    /// The player begins a piece of the game.
    virtual void startProgression(const std::string& progression) = 0;
};

} // namespace platform
