#pragma once

#include "game/Registry.h"
#include "platform/core/Owner.h"
#include "platform/services/Permission.h"

namespace game {

/// The reminders that reach the player while the game is away. Where the device has none, all of it does nothing.
class LocalNotifications {
public:
    static constexpr std::string_view NOTIFICATION_48 = Registry::NOTIFICATION_48;
    static constexpr std::string_view NOTIFICATION_GIFT = Registry::NOTIFICATION_GIFT;
    static constexpr std::string_view NOTIFICATION_LIVES = Registry::NOTIFICATION_LIVES;

    LocalNotifications() = delete;

    /// Also keeps the device awake and lets the game run in the background.
    static void init(Owner& owner);
    static void cancelAllNotifications();
    /// The come-back reminder, and those of the gift and of the lives if they are still to come. For the departure.
    static void addAllNotifications();
    /// While the game is away with its reminders set, sets them again for what has changed since it left. The
    /// come-back reminder still counts from the departure.
    static void setAgainWhileAway();
    /// Its id differs from those of the others scheduled since the last cancellation.
    static void addNotification(const std::string& title, const std::string& body, int delaySeconds);

    static Permission getAuthorisationStatus();
    static void requestAuthorisation();

private:
    static void addReminders(double comeBackSeconds);
    static int drawId();

    static inline std::vector<int> _unusedIds;
    /// Wall time. Empty while no reminder is set.
    static inline std::optional<double> _departureMs;
};

} // namespace game
