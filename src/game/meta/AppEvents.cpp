/*
 * Drops an event silently unless the social service is supported and takes app events, and
 * otherwise completes its parameters and sends it.
 */
#include "game/meta/AppEvents.h"

#include "platform/Runtime.h"
#include "platform/services/Services.h"

namespace game {

void logSocialEvent(const std::string& name, std::map<std::string, std::string> parameters) {
    const Services& services = runtime().services();
    if (!services.social->isSupported() || !services.social->supportsAppEvents())
        return;
    // Replaces a value that the caller gave under this key; whatever is not Android counts as iOS.
    parameters["fb_mobile_launch_source"] = services.device->isAndroid() ? "Android" : "iOS";
    parameters["fb_content_id"] = services.social->userId();
    services.social->logEvent({name, std::move(parameters)});
}

} // namespace game
