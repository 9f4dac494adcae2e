#pragma once

#include "platform/services/AdNetwork.h"
#include "platform/services/Analytics.h"
#include "platform/services/Browser.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Device.h"
#include "platform/services/DialogLook.h"
#include "platform/services/Notifier.h"
#include "platform/services/Settings.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/Social.h"
#include "platform/store/Store.h"

namespace platform {

/// All that a program asks of its device, reached through `runtime().services()`. A port to another device supplies
/// another set and changes nothing above. None is null.
struct Services {
    Settings settings;
    std::shared_ptr<Device> device;
    std::shared_ptr<Storage> storage;
    std::shared_ptr<AdNetwork> ads;
    std::shared_ptr<Notifier> notifier;
    std::shared_ptr<Analytics> analytics;
    std::shared_ptr<Social> social;
    std::shared_ptr<ShareSheet> shareSheet;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<Clipboard> clipboard;

    /// Asked each time the platform shows something of its own. Unset, that speaks the device's language in its font.
    std::function<DialogLook()> dialogLookProvider;

    DialogLook dialogLook() const {
        return dialogLookProvider ? dialogLookProvider() : DialogLook{.languageCode = device->languageCode()};
    }

    /// The Android settings on Android, the iOS ones anywhere else.
    const PhoneSettings& phoneSettings() const { return device->isAndroid() ? settings.android : settings.ios; }
};

} // namespace platform
