#pragma once

#include "platform/audio/AudioOutput.h"

namespace platform {

/// The output for real speakers. It opens the device when there is something to hear and closes it after a few quiet
/// seconds, both on a thread of its own, so no frame waits for it and an idle game costs nothing. Without a device it
/// is silence. It starts and ends SDL's audio subsystem itself.
std::unique_ptr<AudioOutput> makeMixerOutput();

} // namespace platform
