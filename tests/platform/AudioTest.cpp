/*
 * Plays a one-second sound on a simulated clock and compares three views of it: the channel's own
 * position, the voices the output holds, and the completion count. Playback time belongs to the
 * channel, so it goes on even while the output has no voice.
 */
#include "support/AudioTest.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

class ChannelTest : public AudioTest {
protected:
    std::shared_ptr<Channel> play(const ChannelOptions& options = {}) {
        auto channel = runtime.audio().play(sound, options);
        channel->completed.connect(owner, [this] { ++nbCompleted; });
        return channel;
    }

    SoundPtr sound = Sound::owning("second", steadyWav(1000));
    int nbCompleted = 0;
};

TEST_F(ChannelTest, FollowsTheRunClockThroughItsRepeatsAndCompletesOnce) {
    const auto channel = play({.startMs = 500, .nbRepeats = 2});
    EXPECT_EQ(voices.begin()->second.startMs, 500);
    // Only the first pass is shortened: 500 + 1000 + 1000.
    EXPECT_EQ(voices.begin()->second.durationMs, 2500);

    wait(0.75);
    EXPECT_NEAR(channel->positionMs(), 250, 1e-6);
    // Of the 2500 ms, 750 have passed; the other 1750 are 105 frames at 60 a second, so completion
    // falls on the very last step.
    stepFrames(104);
    EXPECT_EQ(nbCompleted, 0);
    stepFrames(1);
    EXPECT_FALSE(channel->isPlaying());
    wait(2);
    EXPECT_EQ(nbCompleted, 1);
    EXPECT_EQ(voices.size(), 1) << "the tail is not cut";
}

TEST_F(ChannelTest, StopKeepsThePositionAndReportsNothing) {
    const auto channel = play();
    wait(0.25);
    channel->stop();
    wait(2);
    EXPECT_NEAR(channel->positionMs(), 250, 1e-6);
    EXPECT_EQ(nbCompleted, 0);
    EXPECT_TRUE(voices.empty());
}

TEST_F(ChannelTest, ReachesTheOutputOnlyWhileAudible) {
    const auto channel = play({.transform = {.volume = 0}});
    wait(0.25);
    EXPECT_TRUE(voices.empty());

    channel->setTransform({0.5, -7});
    ASSERT_EQ(voices.size(), 1);
    // The silent channel kept time, so its voice joins at 250 ms instead of at the beginning.
    EXPECT_EQ(voices.begin()->second.startMs, 250);
    EXPECT_EQ(voices.begin()->second.transform, (SoundTransform{0.5, -1}));

    channel->setTransform({0});
    EXPECT_TRUE(voices.empty());
    wait(0.75);
    EXPECT_EQ(nbCompleted, 1);
}

TEST_F(ChannelTest, NoneIsGivenForGarbageOrWhileAllAreBusy) {
    testing::MockFunction<void(const std::string&, double)> started;
    // One start for each channel filled and one for the last play(); garbage and the refused play
    // must not report any.
    EXPECT_CALL(started, Call("second", 1)).Times(Audio::MAX_NB_CHANNELS + 1);
    runtime.audio().soundStarted.connect(owner, started.AsStdFunction());

    for (const std::string& garbage : {std::string(), std::string("RIFF"), steadyWav(0)})
        EXPECT_EQ(runtime.audio().play(Sound::owning("garbage", garbage)), nullptr);
    for (std::size_t i = 0; i < Audio::MAX_NB_CHANNELS; ++i)
        play();
    EXPECT_EQ(runtime.audio().play(sound), nullptr);
    // Lets the sounds run out, which frees their channels.
    wait(1);
    EXPECT_NE(runtime.audio().play(sound), nullptr);
}

} // namespace
} // namespace platform
