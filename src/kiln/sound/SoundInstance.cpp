/*
 * Plays one named sound over platform channels and carries its volume, pan, mute and loop state
 * from one play to the next. Plays start in startChannel, which listens for the channel's end;
 * onChannelCompleted then begins the next repeat through replay or emits soundCompleted. A play
 * during a load is only noted, in _playsOnceLoaded, and carried out when the bytes arrive.
 */
#include "kiln/sound/SoundInstance.h"

#include "kiln/sound/SoundManager.h"
#include "platform/Runtime.h"
#include "platform/net/UrlLoader.h"

#include <limits>
#include <utility>

namespace kiln {

SoundInstance::SoundInstance(SoundPtr sound, std::string type)
    : _manager(SoundHub), _sound(std::move(sound)), _type(std::move(type)) {}

SoundInstance::~SoundInstance() = default;

SoundInstance& SoundInstance::play(double volume, const InstancePlayOptions& options) {
    _lastPlay = options;
    // Moving the channel away leaves _channel null, so stopChannel below has nothing to stop and
    // the earlier play sounds on.
    if (options.allowMultiple && isPlaying())
        _oldChannels.push_back(std::move(_channel));
    stopChannel();
    setVolume(volume);
    startChannel(options.startTime);
    return *this;
}

SoundInstance& SoundInstance::pause() {
    _playsOnceLoaded = false;
    if (_channel) {
        // The channel is stopped but kept, since isPaused needs it.
        _channel->stop();
        _pauseTime = _channel->positionMs();
        stopOldChannels();
    }
    return *this;
}

SoundInstance& SoundInstance::resume(bool forceStart) {
    if (isPaused() || forceStart)
        replay(_pauseTime, loops());
    return *this;
}

SoundInstance& SoundInstance::stop() {
    stopChannel();
    stopOldChannels();
    return *this;
}

SoundInstance& SoundInstance::fadeTo(double endVolume, FadeOptions options) {
    return fadeFrom(_volume, endVolume, options);
}

SoundInstance& SoundInstance::fadeFrom(double startVolume, double endVolume, FadeOptions options) {
    killFade();
    _fade = manager().addTween(*this, startVolume >= 0 ? startVolume : _volume, endVolume, options);
    return *this;
}

SoundInstancePtr SoundInstance::clone() const {
    return std::make_shared<SoundInstance>(_sound, _type);
}

void SoundInstance::destroy() {
    soundCompleted.clear();
    stopChannel();
    killFade();
    setSound(nullptr);
    // Managers that still list this instance pass over it in findOwn because of this mark.
    _isDestroyed = true;
}

SoundManager& SoundInstance::manager() const {
    auto* manager = static_cast<SoundManager*>(_manager.get());
    return manager ? *manager : SoundHub;
}

bool SoundInstance::isPaused() const {
    // Both ends are excluded: with a length of 5000, a pause at 0 or at 5000 does not count as
    // paused.
    return _channel && _sound && _pauseTime > 0 && _pauseTime < _sound->lengthMs();
}

void SoundInstance::setPosition(double position) {
    stopChannel();
    startChannel(position);
}

void SoundInstance::setMute(bool isMuted) {
    _isMuted = isMuted;
    updateChannels(heardTransform());
}

void SoundInstance::setVolume(double volume) {
    _volume = SoundTransform{.volume = volume}.clamped().volume;
    updateChannels(heardTransform());
}

void SoundInstance::setPan(double pan) {
    _pan = SoundTransform{.pan = pan}.clamped().pan;
    updateChannels(heardTransform());
}

double SoundInstance::masterVolume() const {
    return manager().masterVolume();
}

void SoundInstance::setMasterVolume(double masterVolume) {
    manager().setMasterVolume(masterVolume);
}

void SoundInstance::setSoundTransform(SoundTransform transform) {
    _isMuted = transform.volume <= 0;
    // The transform goes to the channels without touching _volume or _pan, so the next setVolume
    // or setPan works from the stored values again.
    updateChannels(transform);
}

void SoundInstance::load(const std::string& url, const std::function<void(bool)>& endCB) {
    _url = url;
    _loader = std::make_unique<UrlLoader>();
    _loader->failed.connect(*this, [endCB](const std::string&) { endCB(false); });
    _loader->completed.connect(*this, [this, endCB](const std::string& bytes) {
        const SoundPtr sound = Sound::owning(_type, bytes);
        _sound = sound->lengthMs() > 0 ? sound : nullptr;
        // The waiting play is started before endCB is told, with the start time of the latest
        // request.
        if (std::exchange(_playsOnceLoaded, false))
            startChannel(_lastPlay.startTime);
        endCB(_sound != nullptr);
    });
    _loader->load(url);
}

void SoundInstance::setSound(SoundPtr sound) {
    _sound = std::move(sound);
    _url.clear();
    _loader.reset();
}

void SoundInstance::replay(double startTime, int loops) {
    play(_volume, {.startTime = startTime, .loops = loops, .allowMultiple = allowMultiple()});
}

void SoundInstance::startChannel(double startTime) {
    _lastPlay.startTime = startTime;
    _playsOnceLoaded = _loader && _loader->isLoading();
    if (_sound)
        _channel =
            runtime().audio().play(_sound, {startTime, enableSeamlessLoops() ? nbRepeats() : 0, heardTransform()});
    // The listener keeps a reference to its own channel, so onChannelCompleted can tell the end of
    // the latest play from that of an overlapped one.
    if (_channel)
        _channel->completed.connect(*this, [this, &channel = *_channel] { onChannelCompleted(channel); });
}

void SoundInstance::onChannelCompleted(const Channel& channel) {
    if (&channel != _channel.get()) {
        std::erase_if(_oldChannels, [&channel](const auto& old) { return old.get() == &channel; });
        return;
    }
    stopChannel();
    // With loops at 2 and no seamless looping, the sound is heard three times: the first play,
    // replay(0, 1) and replay(0, 0), then the signal. A negative count is passed on unchanged and
    // so never runs out.
    if (loopsRemaining() == 0)
        soundCompleted.emit(*this);
    else
        replay(0, loops() < 0 ? loops() : loops() - 1);
}

void SoundInstance::stopChannel() {
    // _channel is already null while stop runs, so a completion raised from within it would count
    // as that of an old channel and start no repeat.
    if (const auto channel = std::move(_channel))
        channel->stop();
    _pauseTime = 0;
    _playsOnceLoaded = false;
}

void SoundInstance::stopOldChannels() {
    // The member is emptied first, so a completion during the loop cannot erase from the list
    // being walked.
    for (const auto& channel : std::exchange(_oldChannels, {}))
        channel->stop();
}

void SoundInstance::killFade() {
    if (_fade)
        _fade->kill();
}

int SoundInstance::nbRepeats() const {
    return loops() < 0 ? std::numeric_limits<int>::max() : loops();
}

SoundTransform SoundInstance::heardTransform() const {
    // Mute replaces only the volume sent out; _volume is kept for the unmute.
    return {_isMuted ? 0 : mixedVolume(), _pan};
}

void SoundInstance::updateChannels(SoundTransform transform) {
    if (_channel)
        _channel->setTransform(transform);
    for (const auto& channel : _oldChannels)
        channel->setTransform(transform);
}

} // namespace kiln
