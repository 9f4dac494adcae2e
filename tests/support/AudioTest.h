#pragma once

#include "platform/audio/Waveform.h"
#include "support/RuntimeTest.h"

#include <map>

/// A WAV file that holds one level throughout.
inline std::string steadyWav(int lengthMs, float level = 0.5, int sampleRate = 44100) {
    return platform::encodeWav({sampleRate, std::vector<float>(lengthMs * sampleRate / 1000, level)});
}

/// A fixture that notes what its output is told.
class AudioTest : public RuntimeTest {
protected:
    using Voices = std::map<platform::VoiceId, platform::Voice>;

    AudioTest() { runtime.audio().setOutput(std::make_unique<Output>(voices)); }
    ~AudioTest() override { runtime.audio().setOutput(std::make_unique<platform::AudioOutput>()); }

    /// Those started and not stopped, oldest first.
    Voices voices;

private:
    struct Output : platform::AudioOutput {
        explicit Output(Voices& voices) : voices(voices) {}

        void start(platform::VoiceId id, const platform::Voice& voice) override { voices[id] = voice; }
        void adjust(platform::VoiceId id, platform::SoundTransform to) override { voices.at(id).transform = to; }
        void stop(platform::VoiceId id) override { voices.erase(id); }

        Voices& voices;
    };
};
