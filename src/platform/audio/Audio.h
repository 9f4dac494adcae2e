#pragma once

#include "platform/audio/Channel.h"
#include "platform/time/Clock.h"

namespace platform {

/// Plays sounds on channels. Positions and ends follow the run clock, so a program behaves alike with and without a
/// device. Silent until it is given an output.
class Audio {
public:
    static constexpr std::size_t MAX_NB_CHANNELS = 32;

    explicit Audio(const Clock& clock) : _clock(clock) {}
    ~Audio();

    /// The sound's name and its channel's first volume, which is 0 for a muted play.
    Signal<const std::string&, double> soundStarted;

    /// Null when the sound cannot be decoded or every channel is busy.
    std::shared_ptr<Channel> play(const SoundPtr& sound, const ChannelOptions& options = {});
    std::size_t nbChannelsPlaying() const;
    /// Completes the channels that have come to their end. The runtime calls it every frame.
    void step();

    const Clock& clock() const { return _clock; }
    AudioOutput& output() const { return *_output; }
    /// For the channels started from now on.
    void setOutput(std::unique_ptr<AudioOutput> output) { _output = std::move(output); }

private:
    const Clock& _clock;
    std::unique_ptr<AudioOutput> _output = std::make_unique<AudioOutput>();
    std::vector<std::shared_ptr<Channel>> _channels;
    std::uint64_t _lastId = 0;
};

} // namespace platform
