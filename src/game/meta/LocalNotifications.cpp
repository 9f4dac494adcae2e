/*
 * Schedules the player's reminders with the runtime's notifier and withdraws them again.
 * `_departureMs` is the shared record that reminders are set: adding them stores it, cancelling
 * empties it, and setting them again does nothing without it. Each reminder goes through
 * addNotification, which draws its id from a shuffled pool that cancelling also empties.
 */
#include "game/meta/LocalNotifications.h"

#include "game/Locale.h"
#include "game/meta/GiftTimer.h"
#include "game/meta/LifeRules.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace game {
namespace {

constexpr const char* CHANNEL = "DefaultChannel";
constexpr int NB_IDS = 100;

Notifier& notifier() {
    return *runtime().services().notifier;
}

} // namespace

void LocalNotifications::init(Owner& owner) {
    Device& device = *runtime().services().device;
    device.setKeepAwake(true);
    device.setRunsInBackground(true);
    if (!notifier().isSupported())
        return;
    // Connecting or setting up may throw; the failure is only logged, so that the game still
    // starts on such a device.
    try {
        notifier().received.connect(
            owner, [](const Notification& shown) { log::debug("Notification received: ", shown.title); });
        notifier().selected.connect(
            owner, [](const Notification& shown) { log::debug("Notification selected: ", shown.title); });
        notifier().setUp({.channelId = CHANNEL, .channelName = CHANNEL, .showsWhileActive = false});
    } catch (const std::exception& error) {
        log::debug("Notifications did not start: ", error.what());
    }
}

void LocalNotifications::cancelAllNotifications() {
    // The next draw shuffles a full pool again. Ids may then repeat those drawn before, which are
    // cancelled here.
    _unusedIds.clear();
    _departureMs.reset();
    if (notifier().isSupported())
        notifier().cancelAll();
}

void LocalNotifications::addAllNotifications() {
    _departureMs = runtime().clock().wallMs();
    addReminders(Registry::TWO_DAYS_REMINDER);
}

void LocalNotifications::setAgainWhileAway() {
    // Copied first because cancelAllNotifications empties the field. It is put back afterwards, so
    // that a later call still counts from the same departure.
    const std::optional<double> departureMs = _departureMs;
    if (!departureMs || runtime().isActive())
        return;
    cancelAllNotifications();
    _departureMs = departureMs;
    // With 3,600,000 ms gone by, the come-back delay is 3600 seconds shorter. The max covers a
    // wall clock set back meanwhile, which would otherwise lengthen the delay.
    const double secondsAway = std::max(runtime().clock().wallMs() - *departureMs, 0.0) / 1000;
    addReminders(Registry::TWO_DAYS_REMINDER - secondsAway);
}

void LocalNotifications::addReminders(double comeBackSeconds) {
    const auto remind = [](TextKey title, TextKey body, double delaySeconds) {
        // Leaves out a reminder whose moment has come or passed, such as the one for lives that
        // are already full.
        if (delaySeconds > 0)
            addNotification(Locale::text(title), Locale::text(body), static_cast<int>(delaySeconds));
    };
    remind(NOTIF_48_TITLE, NOTIF_48_CONTENT, comeBackSeconds);
    remind(NOTIF_GIFT_TITLE, NOTIF_GIFT_CONTENT, secondsUntilNextGift());
    remind(NOTIF_LIVES_TITLE, NOTIF_LIVES_CONTENT, LifeRules::getRemainingSeconds());
}

void LocalNotifications::addNotification(const std::string& title, const std::string& body, int delaySeconds) {
    if (!notifier().isSupported())
        return;
    const int id = drawId();
    notifier().schedule({.id = id,
                         .title = title,
                         .body = body,
                         .delaySeconds = delaySeconds,
                         .icon = "ico_notif",
                         .vibrates = true,
                         .channelId = CHANNEL,
                         .payload = Json{{"id", id}, {"type", "payload"}}.dump()});
}

int LocalNotifications::drawId() {
    // Ids stay distinct for NB_IDS draws after a cancellation, and one round of addReminders takes
    // three at the most.
    if (_unusedIds.empty())
        for (const std::size_t id : KlnU::shuffledIndices(NB_IDS))
            _unusedIds.push_back(static_cast<int>(id));
    const int id = _unusedIds.back();
    _unusedIds.pop_back();
    return id;
}

Permission LocalNotifications::getAuthorisationStatus() {
    return notifier().permission();
}

// Asks the player only while the question is still open; a status other than these two leads to no
// call.
void LocalNotifications::requestAuthorisation() {
    if (getAuthorisationStatus() == Permission::Authorised)
        notifier().registerApplication();
    else if (getAuthorisationStatus() == Permission::NotDetermined)
        notifier().requestPermission();
}

} // namespace game
