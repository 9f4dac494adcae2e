/*
 * Bundles the recording twins into one set of services and, for a headless game, puts file storage
 * and house ads in place of two of them.
 */
#include "harness/Recorders.h"

#include "platform/services/desktop/HouseAds.h"
#include "platform/store/FileStorage.h"

namespace harness {

using namespace platform;

Services Recorders::services() const {
    return {.device = device,
            .storage = storage,
            .ads = ads,
            .notifier = notifier,
            .analytics = analytics,
            .social = social,
            .shareSheet = shareSheet,
            .browser = browser,
            .clipboard = clipboard};
}

Services makeHeadlessServices(const Recorders& recorders, const DataFolder& dataFolder,
                              const HeadlessOptions& options) {
    // The device is shared with the recorders, so the change shows in recorders.device too.
    recorders.device->language = options.languageCode;
    Services services = recorders.services();
    services.settings.hasAds = options.hasAds;
    // Only this copy of the set changes: recorders.storage and recorders.ads stay as they were,
    // and the returned set does not use them.
    services.storage = std::make_shared<FileStorage>(dataFolder, options.disk ? options.disk : makeSystemDisk());
    services.ads = std::make_shared<HouseAds>(options.hasAds);
    return services;
}

} // namespace harness
