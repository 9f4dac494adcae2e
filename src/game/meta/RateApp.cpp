/*
 * Opens the game's store page for reviews in the device's browser service, with the store id from
 * the phone settings.
 */
#include "game/meta/RateApp.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace game {

void RateApp::openRatePage() {
    const Services& services = runtime().services();
    const std::string& id = services.phoneSettings().storeId;
    // Android gets a link for its store app; any other device gets the web address on the
    // configured review host.
    services.browser->open(services.device->isAndroid() ? "market://details?id=" + id + "&reviewId=0"
                                                        : "https://" + services.settings.reviewHost +
                                                              "/WebObjects/MZStore.woa/wa/viewContentsUserReviews"
                                                              "?onlyLatestVersion=false&type=Purple+Software&id=" +
                                                              id);
}

} // namespace game
