#pragma once

#include "platform/audio/AudioOutput.h"
#include "platform/core/Signal.h"

namespace platform {

class Audio;

struct ChannelOptions {
    /// Where the first pass begins; the repeats are whole.
    double startMs = 0;
    /// Passes after the first, without a gap.
    int nbRepeats = 0;
    SoundTransform transform;
};

/// One playing of a sound, made by Audio::play. It plays to its end whether or not anyone holds it, and may be kept
/// after the runtime has gone.
class Channel {
public:
    Channel(Audio& audio, VoiceId id, SoundPtr sound, const ChannelOptions& options);

    /// When it has played to its end; not when it is stopped.
    Signal<> completed;

    void stop();
    bool isPlaying() const { return _audio != nullptr; }
    /// Inside the sound. It stays where the channel stopped.
    double positionMs() const;

    SoundTransform transform() const { return _transform; }
    void setTransform(SoundTransform transform);

private:
    friend class Audio;

    void step();
    /// Along all the passes laid end to end.
    double playedMs() const;
    bool isAudible() const { return _transform.volume > 0; }

    /// Null once the channel is over.
    Audio* _audio;
    VoiceId _id;
    SoundPtr _sound;
    SoundTransform _transform{.volume = 0};
    double _totalMs;
    /// The run time at which the first pass would have been at the sound's beginning.
    double _originMs;
    double _stoppedAtMs = 0;
};

} // namespace platform
