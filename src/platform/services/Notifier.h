#pragma once

#include "platform/core/Signal.h"
#include "platform/services/Permission.h"

#include <string>

namespace platform {

struct Notification {
    /// Need not be unique: two notifications with one id are both kept.
    int id = 0;
    std::string title;
    std::string body;
    int delaySeconds = 0;
    std::string icon;
    bool vibrates = false;
    std::string channelId;
    std::string payload;
};

struct NotifierSetup {
    std::string channelId;
    std::string channelName;
    bool showsWhileActive = false;
};

/// Local notifications, and the player's permission to show them.
class Notifier {
public:
    virtual ~Notifier() = default;

    /// A notification has come due.
    Signal<const Notification&> received;
    /// The player has tapped one.
    Signal<const Notification&> selected;

    virtual bool isSupported() const = 0;
    virtual void setUp(const NotifierSetup& setup) = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;

    virtual Permission permission() const = 0;
    /// Asks the player, unless they have answered before. It does not wait; the service remembers the answer.
    virtual void requestPermission() = 0;
    /// Announces the program to the device's notification service, once authorised.
    virtual void registerApplication() = 0;
};

} // namespace platform
