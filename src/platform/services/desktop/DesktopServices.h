#pragma once

#include "platform/services/Services.h"
#include "platform/store/DataFolder.h"

namespace platform {

/// The services of a desktop computer, none of which sends anything off the machine. The runtime must exist already.
Services makeDesktopServices(const DataFolder& dataFolder, const Settings& settings);

} // namespace platform
