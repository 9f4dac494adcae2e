#pragma once

#include "platform/audio/Audio.h"
#include "platform/audio/AudioOutput.h"

#include <map>
#include <vector>

namespace platform {

/// The sound device, open through SDL2_mixer for as long as this lives. There is one at a time. A voice that starts
/// inside its sound fades in; a stopped one fades out, and so do those still sounding when the device closes.
class MixerDevice : public AudioOutput {
public:
    /// The voices that it holds at once: twice the channels, since a stopped voice keeps its track while it fades.
    static constexpr int NB_TRACKS = 2 * Audio::MAX_NB_CHANNELS;

    /// Throws std::runtime_error when there is no device.
    MixerDevice();
    MixerDevice(const MixerDevice&) = delete;
    MixerDevice& operator=(const MixerDevice&) = delete;
    ~MixerDevice() override;

    void start(VoiceId id, const Voice& voice) override;
    void adjust(VoiceId id, SoundTransform transform) override;
    void stop(VoiceId id) override;

    /// False once every voice has ended or faded out.
    bool isSounding() const;

private:
    /// What one of the mixer's channels plays or last played.
    struct Track;
    /// A left and a right sample of 16 bits.
    using Frame = std::uint32_t;

    const std::vector<Frame>& framesOf(const SoundPtr& sound);
    Track* trackOf(VoiceId id);

    std::vector<Track> _tracks;
    std::map<SoundPtr, std::vector<Frame>> _decoded;
};

} // namespace platform
