#include "platform/audio/Channel.h"

#include "platform/audio/Audio.h"

#include <cmath>

namespace platform {

Channel::Channel(Audio& audio, VoiceId id, SoundPtr sound, const ChannelOptions& options)
    : _audio(&audio), _id(id), _sound(std::move(sound)),
      _totalMs(_sound->lengthMs() * (1.0 + std::max(0, options.nbRepeats))),
      _originMs(audio.clock().runMs() - std::fmin(std::fmax(0, options.startMs), _sound->lengthMs())) {
    setTransform(options.transform);
}

void Channel::stop() {
    if (!isPlaying())
        return;
    if (isAudible())
        _audio->output().stop(_id);
    _stoppedAtMs = playedMs();
    _audio = nullptr;
}

double Channel::positionMs() const {
    return playedMs() < _totalMs ? std::fmod(playedMs(), _sound->lengthMs()) : _sound->lengthMs();
}

void Channel::setTransform(SoundTransform transform) {
    const bool wasAudible = isAudible();
    _transform = transform.clamped();
    if (!isPlaying())
        return;

    // The output never hears of a silent channel, so a muted game leaves the device closed.
    if (isAudible() && wasAudible)
        _audio->output().adjust(_id, _transform);
    else if (isAudible())
        _audio->output().start(_id, {_sound, positionMs(), _totalMs - playedMs(), _transform});
    else if (wasAudible)
        _audio->output().stop(_id);
}

void Channel::step() {
    if (!isPlaying() || !_audio->clock().hasReached(_originMs + _totalMs))
        return;
    // The voice is left to run out: a device lags behind the clock.
    _stoppedAtMs = _totalMs;
    _audio = nullptr;
    completed.emit();
}

double Channel::playedMs() const {
    return isPlaying() ? _audio->clock().runMs() - _originMs : _stoppedAtMs;
}

} // namespace platform
