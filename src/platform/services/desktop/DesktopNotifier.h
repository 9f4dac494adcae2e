#pragma once

#include "platform/services/Notifier.h"
#include "platform/services/desktop/Launcher.h"
#include "platform/store/Store.h"

#include <map>

namespace platform {

class Node;

/// Keeps notifications until the wall clock says that they are due, and shows them through notify-send if the player
/// has allowed it. They do not outlive the program.
class DesktopNotifier : public Notifier, private Owner {
public:
    /// The player's answer has a store of its own, so that wiping the saved game leaves it alone.
    DesktopNotifier(Storage& storage, std::shared_ptr<Launcher> launcher);

    bool isSupported() const override { return true; }
    void setUp(const NotifierSetup& setup) override { _showsWhileActive = setup.showsWhileActive; }
    void schedule(const Notification& notification) override;
    void cancelAll() override { _byDueTime.clear(); }

    Permission permission() const override { return _permission; }
    /// A prompt closed by the back key leaves the question open.
    void requestPermission() override;
    void registerApplication() override {}

private:
    void recallAnswer(Storage& storage);
    void rememberAnswer(Permission answer);
    void deliverDue();
    void show(const Notification& notification);

    std::shared_ptr<Launcher> _launcher;
    /// Null when it cannot be opened.
    std::shared_ptr<Store> _store;
    Permission _permission = Permission::NotDetermined;
    std::weak_ptr<Node> _prompt;
    bool _showsWhileActive = false;
    std::multimap<double, Notification> _byDueTime;
};

} // namespace platform
