#pragma once

#include "platform/Runtime.h"
#include "platform/desktop/Window.h"

namespace platform {

/// Steps the runtime at 60 Hz of real time and shows it in the window, until it exits.
void runMainLoop(Runtime& runtime, Window& window);

} // namespace platform
