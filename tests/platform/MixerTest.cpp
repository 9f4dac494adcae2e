#include "platform/audio/MixerDevice.h"
#include "platform/audio/MixerOutput.h"
#include "support/AudioTest.h"

#include <unistd.h>

#include <fstream>
#include <thread>

namespace platform {
namespace {

/// SDL's disk driver stands in for the speakers, and mixes as fast as it can.
class MixerTest : public RuntimeTest {
protected:
    struct Frame {
        std::int16_t left;
        std::int16_t right;
    };

    MixerTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    }

    ~MixerTest() override {
        unsetenv("SDL_AUDIODRIVER");
        std::filesystem::remove(file);
    }

    /// What the device puts out for a voice, less the silence.
    std::vector<Frame> hear(const Voice& voice) {
        {
            MixerDevice device;
            device.start(VoiceId{1}, voice);
            while (device.isSounding())
                std::this_thread::yield();
        }
        std::vector<Frame> frames;
        std::ifstream output(file, std::ios::binary);
        for (Frame frame{}; output.read(reinterpret_cast<char*>(&frame), sizeof frame);)
            if (frame.left != 0 || frame.right != 0)
                frames.push_back(frame);
        return frames;
    }

    const std::string file = testing::TempDir() + "speakers-" + std::to_string(getpid());
    const SoundPtr sound = Sound::owning("steady", steadyWav(200));
};

TEST_F(MixerTest, PlaysFromTheOffsetWithVolumeAndPan) {
    const auto frames = hear({.sound = sound, .startMs = 100, .durationMs = 100, .transform = {0.25, 0.5}});
    ASSERT_EQ(frames.size(), 4410);
    EXPECT_NEAR(frames.front().right, 4096, 8);
    EXPECT_NEAR(frames.front().left, 2048, 16);
}

TEST_F(MixerTest, WithoutADeviceChannelsStillRunTheirCourse) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_THROW(MixerDevice(), std::runtime_error);

    runtime.audio().setOutput(makeMixerOutput());
    const auto channel = runtime.audio().play(sound);
    channel->setTransform({0.5});
    wait(0.1);
    EXPECT_TRUE(channel->isPlaying());
    wait(0.1);
    EXPECT_FALSE(channel->isPlaying());
}

} // namespace
} // namespace platform
