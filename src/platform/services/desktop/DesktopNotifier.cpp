/*
 * Holds scheduled notifications in memory, sorted by due time, and checks at each frame which have
 * come due. The constructor recalls the player's stored answer before it connects that check. If
 * the answer is yes, a due notification can go to notify-send through the launcher, and then goes
 * to the listeners of received. requestPermission asks through a Dialog whose buttons lead to
 * rememberAnswer.
 */
#include "platform/services/desktop/DesktopNotifier.h"

#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/services/views/Dialog.h"

namespace platform {
namespace {

constexpr const char* STORE_NAME = "permissions";
constexpr const char* ANSWER_KEY = "notifications";

} // namespace

DesktopNotifier::DesktopNotifier(Storage& storage, std::shared_ptr<Launcher> launcher)
    : _launcher(std::move(launcher)) {
    recallAnswer(storage);
    runtime().enterFrame.connect(*this, [this] { deliverDue(); });
}

void DesktopNotifier::schedule(const Notification& notification) {
    // The key is in milliseconds: a delay of 90 seconds lands 90000 after now.
    _byDueTime.emplace(runtime().clock().wallMs() + notification.delaySeconds * 1000.0, notification);
}

void DesktopNotifier::requestPermission() {
    if (_permission != Permission::NotDetermined || !_prompt.expired())
        return;
    const auto answering = [this](Permission answer) {
        return [this, self = OwnerRef(*this), answer] { self.call([&] { rememberAnswer(answer); }); };
    };
    Dialog& prompt = Dialog::open(Phrase::PermissionTitle).say(Phrase::PermissionQuestion);
    prompt.offer({{Phrase::PermissionDeny, answering(Permission::Denied)},
                  {Phrase::PermissionAllow, answering(Permission::Authorised)}});
    _prompt = shareNode(prompt);
}

void DesktopNotifier::recallAnswer(Storage& storage) {
    try {
        _store = storage.open(STORE_NAME);
        const Json stored = _store->data().value(ANSWER_KEY, Json());
        // A missing or unknown value matches neither name, so the question stays open.
        for (const Permission answer : {Permission::Authorised, Permission::Denied})
            if (stored == nameOf(answer))
                _permission = answer;
    } catch (const std::runtime_error& error) {
        log::debug("notifications: ", error.what());
    }
}

void DesktopNotifier::rememberAnswer(Permission answer) {
    // Set before the store is tried, so that a failed write still leaves the answer in force.
    _permission = answer;
    try {
        if (!_store)
            throw std::runtime_error("Its store could not be opened");
        _store->data()[ANSWER_KEY] = nameOf(answer);
        _store->flush(0);
    } catch (const std::runtime_error& error) {
        log::error("Your answer about notifications holds for this run only. ", error.what());
    }
}

void DesktopNotifier::deliverDue() {
    // A key equal to now counts as due: at 2000, keys 1000 and 2000 are taken and 3000 stays.
    const auto firstNotDue = _byDueTime.upper_bound(runtime().clock().wallMs());
    // Copied and erased before the loop, since a listener of received may call schedule or
    // cancelAll and so change the map.
    const std::vector<std::pair<double, Notification>> due(_byDueTime.begin(), firstNotDue);
    _byDueTime.erase(_byDueTime.begin(), firstNotDue);
    for (const auto& [dueMs, notification] : due) {
        // Without permission the due notifications are dropped, as they have left the map already.
        if (_permission != Permission::Authorised)
            return;
        if (_showsWhileActive || !runtime().isActive())
            show(notification);
        received.emit(notification);
    }
}

void DesktopNotifier::show(const Notification& notification) {
    const std::string sender = "--app-name=" + runtime().services().dialogLook().programName;
    // The double dash ends the options, so a title that starts with a dash is still read as text.
    if (!_launcher->run(
            {"notify-send", sender, "--icon=applications-games", "--", notification.title, notification.body}))
        log::debug("notifications: notify-send cannot be started");
}

} // namespace platform
