/*
 * Finds a sound's length by decoding it on the first request and keeping the answer, and brings
 * transforms into range.
 */
#include "platform/audio/Sound.h"

#include "platform/audio/Waveform.h"
#include "platform/core/Log.h"

#include <cmath>

namespace platform {
namespace {

double measure(const Sound& sound) {
    try {
        return decodeWav(sound.bytes()).lengthMs();
    } catch (const std::runtime_error& error) {
        log::debug(sound.name(), ": ", error.what());
        return 0;
    }
}

} // namespace

SoundPtr Sound::owning(std::string name, std::string bytes) {
    // The bytes get their own place on the heap first, so the sound's view of them stays valid
    // when the ownership moves in.
    auto ownedBytes = std::make_unique<const std::string>(std::move(bytes));
    const auto sound = std::make_shared<Sound>(std::move(name), *ownedBytes);
    sound->_ownedBytes = std::move(ownedBytes);
    return sound;
}

double Sound::lengthMs() const {
    // A failure is kept as 0 too, so a bad sound is decoded and logged only once.
    if (!_lengthMs)
        _lengthMs = measure(*this);
    return *_lengthMs;
}

SoundTransform SoundTransform::clamped() const {
    return {std::fmax(0, std::fmin(volume, 1)), std::fmax(-1, std::fmin(pan, 1))};
}

} // namespace platform
