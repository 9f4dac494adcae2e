#include "harness/Recorders.h"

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

} // namespace harness
