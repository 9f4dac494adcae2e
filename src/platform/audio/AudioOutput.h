#pragma once

#include "platform/audio/Sound.h"

#include <cstdint>

namespace platform {

enum class VoiceId : std::uint64_t {};

/// A stretch of a sound to be heard.
struct Voice {
    SoundPtr sound;
    /// Inside the sound.
    double startMs = 0;
    /// A voice that outlasts its sound goes on from the sound's beginning, without a gap.
    double durationMs = 0;
    SoundTransform transform;
};

/// Makes voices heard. It keeps no time for the program and reports nothing back. This base is silence.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// The voice ends by itself after its duration. An id may be started again once it has been stopped.
    virtual void start(VoiceId, const Voice&) {}
    virtual void adjust(VoiceId, SoundTransform) {}
    virtual void stop(VoiceId) {}
};

} // namespace platform
