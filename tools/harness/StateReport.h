#pragma once

#include "harness/Recorders.h"
#include "platform/core/JsonFwd.h"

namespace harness {

/// The answer to the driver's `state`. It takes the recorded events, so each is reported once.
platform::Json reportState(const Recorders& recorders);

} // namespace harness
