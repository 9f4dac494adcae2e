/*
 * Plays sounds through the sound managers, lets time pass with wait or stepFrames, then compares
 * the volumes of the live voices and the names of the sounds started. The fixture puts the
 * one-second sounds a and b in the SFX group of the global SoundHub, and its destructor resets the
 * hub so that one test's sounds and settings do not reach the next. In the expected values a
 * requested volume of 1 is heard at 0.25.
 */
#include "kiln/sound/SoundManager.h"

#include "support/AudioTest.h"
#include "support/LoopbackServer.h"

#include <set>

namespace kiln {
namespace {

using Volumes = std::vector<double>;

const std::string& oneSecond() {
    static const std::string wav = steadyWav(1000);
    return wav;
}

class SoundManagerTest : public AudioTest {
protected:
    SoundManagerTest() {
        sfx.addSound("a", oneSecond());
        sfx.addSound("b", oneSecond());
        a = sfx.getSound("a");
        a->soundCompleted.connect(owner, [this](SoundInstance&) { ++nbCompleted; });
        runtime.audio().soundStarted.connect(owner, [this](const std::string& name, double) { started += name; });
    }

    ~SoundManagerTest() override { SoundHub.reset(); }

    Volumes heard() const {
        Volumes volumes;
        for (const auto& [id, voice] : voices)
            volumes.push_back(voice.transform.volume);
        return volumes;
    }

    SoundManager& sfx = SoundHub.group("SFX");
    SoundInstancePtr a;
    std::string started;
    int nbCompleted = 0;
};

TEST_F(SoundManagerTest, PlayRestartsAtAQuarterOfTheVolume) {
    // The factor is 0.25 and the result is capped at 1: 0.6 gives 0.15, while 8 would give 2 and
    // is cut to 1. NaN ends at 1 too.
    for (const auto& [asked, expected] : {std::pair{1.0, 0.25}, {0.6, 0.15}, {8, 1}, {NAN, 1}}) {
        EXPECT_EQ(sfx.play("a", asked), a);
        EXPECT_EQ(heard(), Volumes{expected});
    }
    // With allowInterrupt off, a sound already playing takes the new volume, 2 * 0.25 = 0.5,
    // without starting again, so started holds four letters after five calls.
    sfx.play("a", 2, {.allowInterrupt = false});
    EXPECT_EQ(heard(), Volumes{0.5});
    EXPECT_EQ(started, "aaaa");
    EXPECT_EQ(sfx.play("unknown"), nullptr);
}

TEST_F(SoundManagerTest, EffectsOverlapWithOneSetOfSettingsAndOnlyTheLatestReports) {
    sfx.playFx("a");
    wait(0.5);
    sfx.playFx("a", 2);
    sfx.setPan(-3);
    EXPECT_EQ(heard(), (Volumes{0.5, 0.5}));
    EXPECT_EQ(voices.begin()->second.transform.pan, -1);
    wait(0.5);
    EXPECT_TRUE(a->oldChannels().empty());
    EXPECT_EQ(nbCompleted, 0);
    wait(0.5);
    EXPECT_EQ(nbCompleted, 1);
}

TEST_F(SoundManagerTest, MuteSilencesOneManagerWithoutStoppingIt) {
    SoundHub.addSound("root", oneSecond());
    SoundHub.play("root", 4);
    sfx.play("a");
    sfx.setMute(true);
    sfx.addSound("late", oneSecond());
    sfx.play("late", 2);
    EXPECT_EQ(heard(), Volumes{1});
    sfx.setMute(false);
    EXPECT_EQ(heard(), (Volumes{1, 0.25, 0.5}));

    // A transform volume of 0 counts as a mute, and 0.75 lifts it. The value is applied as given,
    // without the factor of 0.25, and the root sound keeps its own volume.
    sfx.setSoundTransform({.volume = 0});
    EXPECT_TRUE(a->mute());
    sfx.setSoundTransform({.volume = 0.75});
    EXPECT_EQ(heard(), (Volumes{1, 0.75, 0.75}));
}

TEST_F(SoundManagerTest, CountedLoopsReportOnceAfterTheLastEvenAfterASeek) {
    for (const bool isSeamless : {false, true}) {
        nbCompleted = 0;
        sfx.play("a", 1, {.loops = 2, .enableSeamlessLoops = isSeamless});
        // A seamless play reports no loops remaining. The number counts repeats after the first
        // pass, so seeking to 500 ms leaves 0.5 + 2 = 2.5 seconds, which is 150 frames at 60 a
        // second.
        EXPECT_EQ(a->loopsRemaining(), isSeamless ? 0 : 2);
        a->setPosition(500);
        stepFrames(149);
        EXPECT_EQ(nbCompleted, 0);
        stepFrames(1);
        EXPECT_EQ(nbCompleted, 1);
        EXPECT_FALSE(a->isPlaying());
    }
}

TEST_F(SoundManagerTest, EndlessLoopsNeverReport) {
    for (const bool isSeamless : {false, true}) {
        started.clear();
        sfx.playLoop("a", 1, 0, isSeamless);
        wait(3.5);
        EXPECT_TRUE(a->isPlaying());
        // Without seamless looping each pass is a new start, here at 0, 1, 2 and 3 seconds; a
        // seamless loop starts once.
        EXPECT_EQ(started, isSeamless ? "a" : "aaaa");
        sfx.stopAll();
        wait(2);
        EXPECT_EQ(runtime.audio().nbChannelsPlaying(), 0);
    }
    EXPECT_EQ(nbCompleted, 0);
}

TEST_F(SoundManagerTest, ResumeGoesOnFromThePauseAtTheSameVolume) {
    sfx.playFx("a");
    sfx.playFx("a");
    wait(0.25);
    sfx.play("b");
    sfx.pauseAll();
    wait(2);
    EXPECT_TRUE(voices.empty());
    EXPECT_TRUE(a->isPaused());

    sfx.resumeAll();
    ASSERT_EQ(heard(), Volumes{0.25}) << "b was paused at its beginning";
    EXPECT_NEAR(a->position(), 250, 1e-6);
    // Resuming everything passed over b, which stood at position 0; the argument true starts it
    // all the same.
    EXPECT_TRUE(sfx.getSound("b")->resume(true).isPlaying());
}

TEST_F(SoundManagerTest, LookupAdoptsAlongTheWay) {
    SoundManager& music = SoundHub.group("music");
    music.setMute(true);
    EXPECT_EQ(music.getSound("a"), a);
    EXPECT_EQ(&a->manager(), &music);
    EXPECT_TRUE(a->mute());
    // The lookup through music moved a there and also listed it in the hub. b was not looked up
    // and stays out of that list.
    EXPECT_EQ(SoundHub.instances(), std::vector{a});

    const auto clone = music.getSound("a", true);
    EXPECT_EQ(clone->sound(), a->sound());
    EXPECT_EQ(&clone->manager(), &SoundHub);
    EXPECT_FALSE(clone->mute());

    music.removeSound("a");
    EXPECT_EQ(music.getSound("a"), nullptr);
    EXPECT_EQ(sfx.getSound("a"), nullptr);
}

TEST_F(SoundManagerTest, PlayRandomPicksAmongItsOwnSounds) {
    EXPECT_EQ(SoundHub.playRandom(), nullptr);
    for (int i = 0; i < 20; ++i)
        sfx.playRandom();
    EXPECT_EQ(std::set(started.begin(), started.end()), (std::set{'a', 'b'}));
    EXPECT_EQ(voices.size(), 20);
}

TEST_F(SoundManagerTest, ANewFadeTakesOverAndFramesAreHeardOnlyWhileOneRuns) {
    sfx.playLoop("a");
    sfx.fadeTo("a", 1);
    wait(0.5);
    EXPECT_EQ(heard(), Volumes{0.625});
    sfx.fadeAllFrom(0.5, 0, {.duration = 200});
    wait(0.1);
    EXPECT_NEAR(a->volume(), 0.25, 1e-9);
    wait(0.1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_EQ(a->fade(), nullptr);
    EXPECT_FALSE(runtime.clockTicked.hasListeners());

    sfx.playLoop("a");
    sfx.fadeAllTo(0, {.duration = 0, .stopAtZero = false});
    EXPECT_TRUE(a->isPlaying());
    EXPECT_EQ(a->volume(), 0);
}

TEST_F(SoundManagerTest, TheMasterVolumeMultipliesAndFades) {
    sfx.playLoop("a", 2);
    SoundHub.setMasterVolume(0.1);
    sfx.setMasterVolume(0.5);
    // 2 * 0.25 * 0.5 = 0.25: the hub's master volume of 0.1 does not reach into the SFX group.
    EXPECT_EQ(heard(), Volumes{0.25});
    sfx.fadeMasterTo(1);
    sfx.fadeMasterTo(0);
    wait(0.5);
    // The second fade replaced the first, so the master is halfway from 0.5 to 0: 0.5 * 0.25 =
    // 0.125.
    EXPECT_EQ(heard(), Volumes{0.125});
    wait(0.5);
    EXPECT_FALSE(a->isPlaying());
}

TEST_F(SoundManagerTest, AListenerMayRemoveEverything) {
    a->soundCompleted.connect(owner, [](SoundInstance&) { SoundHub.removeAll(); });
    a->clone()->fadeTo(0, {.duration = 5000});
    a.reset();
    SoundHub.setMute(true);
    sfx.playLoop("b")->fadeTo(1, {.duration = 5000});
    sfx.play("a");
    // Although muted, a still ends after one second, and its listener removes everything from
    // inside that report, long before a five-second fade could finish by itself.
    wait(1.5);
    EXPECT_EQ(runtime.audio().nbChannelsPlaying(), 0);
    EXPECT_FALSE(runtime.clockTicked.hasListeners());
    EXPECT_EQ(SoundHub.getSound("a"), nullptr);
    EXPECT_TRUE(SoundHub.mute());
}

TEST_F(SoundManagerTest, LoadsSoundsFromAnAddress) {
    LoopbackServer server;
    std::set<std::string> outcomes;
    sfx.loadCompleted.connect(owner, [&](SoundInstance& sound) { outcomes.insert(sound.type() + " loaded"); });
    sfx.loadFailed.connect(owner, [&](SoundInstance& sound) { outcomes.insert(sound.type() + " failed"); });

    const std::string url = server.serve(steadyWav(100));
    sfx.loadSound(url, "tune");
    // Asked for before the load has finished, this play starts once the data is in. Loading the
    // same name again keeps the instance and does not start it twice.
    const auto tune = sfx.play("tune");
    sfx.loadSound(url, "tune");
    sfx.loadSound(server.missingPage(), "lost");
    sfx.loadSound(server.serve("no sound"), "junk");
    server.runUntil([&] { return outcomes.size() == 3; });

    EXPECT_EQ(outcomes, (std::set<std::string>{"tune loaded", "lost failed", "junk failed"}));
    EXPECT_EQ(sfx.getSound("tune"), tune);
    EXPECT_FALSE(sfx.play("lost")->isPlaying());
    EXPECT_EQ(started, "tune");
}

// The runtime goes away in the middle of a loop and a fade, after which the hub must still answer.
// The closing reset matters because no fixture does it here.
TEST(SoundHub, OutlivesTheRuntime) {
    {
        VirtualClock clock;
        const Runtime running(embeddedAssets(), {480, 800}, clock, 1);
        SoundHub.addSound("a", oneSecond());
        SoundHub.playLoop("a")->fadeTo(0);
    }
    EXPECT_FALSE(SoundHub.getSound("a")->isPlaying());
    SoundHub.setMute(true);
    SoundHub.reset();
    EXPECT_FALSE(SoundHub.mute());
}

} // namespace
} // namespace kiln
