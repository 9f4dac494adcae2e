#include "platform/audio/MixerDevice.h"
#include "platform/audio/MixerOutput.h"
#include "support/AudioTest.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <span>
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

    /// What the device put out while it was last open, silences included.
    std::vector<Frame> output() const {
        std::vector<Frame> frames;
        std::ifstream output(file, std::ios::binary);
        for (Frame frame{}; output.read(reinterpret_cast<char*>(&frame), sizeof frame);)
            frames.push_back(frame);
        return frames;
    }

    /// The same, with the silence before the device opened and after it closed.
    std::vector<Frame> outputAmidSilence() const {
        auto frames = output();
        frames.insert(frames.begin(), Frame{});
        frames.push_back({});
        return frames;
    }

    /// What the device puts out for a voice, less the silence.
    std::vector<Frame> hear(const Voice& voice) {
        {
            MixerDevice device;
            device.start(VoiceId{1}, voice);
            while (device.isSounding())
                std::this_thread::yield();
        }
        auto frames = output();
        std::erase_if(frames, [](Frame frame) { return frame.left == 0 && frame.right == 0; });
        return frames;
    }

    /// Until the device has put out a good stretch more than it had.
    void letPlay() const {
        const auto start = std::filesystem::file_size(file);
        while (std::filesystem::file_size(file) < start + 64 * 1024)
            std::this_thread::yield();
    }

    /// The steady sound's samples at full volume.
    static constexpr int LEVEL = 16384;
    static constexpr double ENDLESS = std::numeric_limits<double>::infinity();

    static bool isFull(Frame frame) { return frame.left >= LEVEL - 8 && frame.right >= LEVEL - 8; }

    /// Between two frames in a row, on either side.
    static int largestStep(std::span<const Frame> frames) {
        int largest = 0;
        for (std::size_t i = 1; i < frames.size(); ++i)
            largest = std::max({largest, std::abs(frames[i].left - frames[i - 1].left),
                                std::abs(frames[i].right - frames[i - 1].right)});
        return largest;
    }

    const std::string file = testing::TempDir() + "speakers-" + std::to_string(getpid());
    const SoundPtr sound = Sound::owning("steady", steadyWav(200));
};

TEST_F(MixerTest, PlaysFromTheOffsetWithVolumeAndPan) {
    const auto frames = hear({.sound = sound, .startMs = 100, .durationMs = 100, .transform = {0.25, 0.5}});
    ASSERT_EQ(frames.size(), 4410);
    // Past the fade in.
    EXPECT_NEAR(frames[441].right, 4096, 8);
    EXPECT_NEAR(frames[441].left, 2048, 16);

    EXPECT_NEAR(hear({.sound = sound, .durationMs = 200}).front().left, LEVEL, 8)
        << "a voice from the sound's beginning keeps its attack";
}

TEST_F(MixerTest, VoicesRiseFromSilenceAndFallBackToIt) {
    struct Case {
        const char* name;
        double startMs;
        bool isStopped;
    };
    for (const auto& [name, startMs, isStopped] :
         {Case{"resumed mid-sound, then closed", 150, false}, Case{"resumed mid-sound, then stopped", 50, true}}) {
        SCOPED_TRACE(name);
        {
            MixerDevice device;
            device.start(VoiceId{1}, {.sound = sound, .startMs = startMs, .durationMs = 10'000});
            letPlay();
            if (isStopped) {
                device.stop(VoiceId{1});
                while (device.isSounding())
                    std::this_thread::yield();
            }
        }
        const auto frames = outputAmidSilence();
        const auto firstFull = std::ranges::find_if(frames, isFull);
        const auto lastFull = std::ranges::find_if(frames.rbegin(), frames.rend(), isFull).base();
        ASSERT_LT(firstFull, lastFull) << "heard at its level";
        EXPECT_LT(largestStep({frames.begin(), firstFull + 1}), LEVEL / 100) << "rises without a click";
        EXPECT_LT(largestStep({lastFull - 1, frames.end()}), LEVEL / 100) << "falls without a click";
    }
}

TEST_F(MixerTest, AVoiceOnTheTrackOfOneThatHasFadedOutFadesToo) {
    {
        MixerDevice device;
        // Faded out, the first voice still plays on the mixer's channel, in silence; the second takes over its track.
        for (const VoiceId id : {VoiceId{1}, VoiceId{2}}) {
            device.start(id, {.sound = sound, .startMs = 50, .durationMs = ENDLESS});
            letPlay();
            device.stop(id);
            letPlay();
        }
        EXPECT_FALSE(device.isSounding()) << "both have stopped";
    }
    const auto frames = outputAmidSilence();
    int nbRises = 0;
    for (std::size_t i = 1; i < frames.size(); ++i)
        nbRises += isFull(frames[i]) && !isFull(frames[i - 1]);
    EXPECT_EQ(nbRises, 2) << "heard twice at its level";
    EXPECT_LT(largestStep(frames), LEVEL / 100) << "rises and falls without a click, both times";
}

TEST_F(MixerTest, AStoppedEndlessVoiceLetsGoOfItsTrack) {
    std::size_t nbFramesBefore = 0;
    {
        MixerDevice device;
        const Voice endless{.sound = sound, .durationMs = ENDLESS};
        // Each one is stopped and faded out before the next starts, so a single track would do.
        for (int id = 1; id <= MixerDevice::NB_TRACKS; ++id) {
            device.start(VoiceId(id), endless);
            device.stop(VoiceId(id));
            letPlay();
        }
        EXPECT_FALSE(device.isSounding()) << "so the device may close";
        nbFramesBefore = std::filesystem::file_size(file) / sizeof(Frame);
        device.start(VoiceId(MixerDevice::NB_TRACKS + 1), endless);
        letPlay();
    }
    const auto frames = output();
    EXPECT_TRUE(std::ranges::any_of(std::span(frames).subspan(nbFramesBefore), isFull)) << "one more voice is heard";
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
