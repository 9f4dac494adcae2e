/*
 * Steps a runtime frame by frame and checks what tweens and timers have done at given moments.
 * Callbacks append letters to one shared string, so a single comparison shows which of them ran,
 * how often and in what order. The expectations rest on sixty frames a second, so 30 frames make
 * half a second. The frame pacer is tested without a runtime, on times passed in by hand.
 */
#include "platform/desktop/FramePacer.h"
#include "platform/time/Timer.h"
#include "support/RuntimeTest.h"

#include <utility>

namespace platform {
namespace {

class TweenTest : public RuntimeTest {
protected:
    std::function<void()> note(char mark) {
        return [this, mark] { marks += mark; };
    }

    std::shared_ptr<Container> node = stage.add<Container>();
    std::string marks;
};

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    tween(*node, 0.5).by(Property::Y, -10).fadeTo(0).delay(0.5).onStart(owner, note('s')).onComplete(owner, note('c'));
    stepFrames(29);
    // The delay of 30 frames has one left, so the tween has to start from this 100 and not from
    // the y that the node had when the tween was created.
    node->y = 100;
    EXPECT_EQ(marks, "");

    stepFrames(16);
    // Frame 45 is 15 frames into a run of 30. The default quadOut gives 0.75 at the midpoint,
    // hence 100 - 10 * 0.75 = 92.5.
    EXPECT_NEAR(node->y, 92.5, 1e-9);
    stepFrames(14);
    EXPECT_EQ(marks, "s");
    stepFrames(1);
    EXPECT_EQ(marks, "sc");
    EXPECT_EQ(node->y, 90);
    EXPECT_EQ(node->alpha, 0);
    EXPECT_EQ(runtime.tweens().nbTweens(), 0);
}

TEST_F(TweenTest, AYoyoRetracesItsCurveAndEndsWhereItsLastRunDoes) {
    tween(*node, 1).to(Property::X, 100).yoyo(3).onRepeat(owner, note('r')).onComplete(owner, note('c'));
    wait(1.25);
    // After 1.25 s the second run is a quarter of the way back, which is the curve's value at
    // 0.75: 93.75. Easing the way back afresh would give 56.25 instead. Three repeats make four
    // runs, so the tween ends at 4 s, back at 0.
    EXPECT_NEAR(node->x, 100 * ease::quadOut(0.75), 1e-9);
    wait(2.75);
    EXPECT_EQ(node->x, 0);
    EXPECT_EQ(marks, "rrrc");

    // An endless tween of zero length must not hold the runtime in a loop within one frame; wait()
    // has to return with the tween still alive.
    tween(*node, 0).to(Property::X, 5).repeat(Tween::FOREVER);
    wait(1);
    EXPECT_TRUE(isTweening(*node));
}

TEST_F(TweenTest, ANewTweenTakesOverOnlyItsOwnProperties) {
    tween(*node, 1).moveTo({100, 100}).onComplete(owner, note('a'));
    tween(*node, 1).fadeTo(0).onComplete(owner, note('b'));
    delayedCall(*node, 1, note('w'));
    // This takes x from the first tween and alpha from the second. The first still moves y and
    // completes; the second has nothing left and does not report "b". The delayed call on the same
    // node is unaffected.
    tween(*node, 0.25).to(Property::X, -5).fadeTo(0.5).delay(0.25);
    wait(1);

    EXPECT_EQ(node->position(), (Point{-5, 100}));
    EXPECT_EQ(node->alpha, 0.5);
    EXPECT_EQ(marks, "aw");
}

TEST_F(TweenTest, CurvesAndColoursPassThroughTheirMidpoints) {
    tween(*node, 1).curveTo({0, 100}, {100, 100}).colorTo(ColorTransform::brightness(2)).ease(ease::linear);
    wait(0.5);
    // With the first point as control point, the middle of the curve from the origin is half of
    // (0, 100) plus a quarter of (100, 100): (25, 75).
    EXPECT_EQ(node->position(), (Point{25, 75}));
    EXPECT_EQ(node->colorTransform.apply(0xFF000000), 0xFF808080);
}

TEST_F(TweenTest, EveryEasingRunsFromZeroToOneWithoutAJump) {
    using namespace ease;
    const Easing easings[] = {linear,     quadIn,   quadOut,   quadInOut,   cubicIn,   cubicOut,
                              cubicInOut, strongIn, strongOut, strongInOut, bounceOut, elasticOut};
    for (const Easing& easing : easings) {
        EXPECT_EQ(easing(0), 0);
        EXPECT_EQ(easing(1), 1);
        // Samples a thousandth apart may differ by 0.02 at most, which allows a slope of 20 but
        // exposes a larger gap where two pieces of a curve meet.
        for (int step = 1; step <= 1000; ++step)
            ASSERT_NEAR(easing(step / 1000.0), easing((step - 1) / 1000.0), 0.02)
                << &easing - easings << " at " << step;
    }
    const Easing shake = rough(10, 40, runtime.random());
    EXPECT_EQ(shake(1), 1);
    // The curve is random, so one of three samples straying from the straight line is enough.
    EXPECT_GT(std::max({std::abs(shake(0.2) - 0.2), std::abs(shake(0.5) - 0.5), std::abs(shake(0.8) - 0.8)}), 0.3);
}

TEST_F(TweenTest, NothingRunsOnceStoppedOrOrphaned) {
    const auto child = node->add<Container>();
    auto doomed = stage.add<Container>();
    Owner cancelled;
    tween(*child, 1).to(Property::X, 100).onComplete(owner, note('1'));
    tween(*doomed, 1).to(Property::X, 100).onComplete(owner, note('2'));
    tween(stage, 1).onComplete(cancelled, note('3'));
    delayedCall(owner, 0.5, [&] {
        stopTweensWithin(*node);
        // The exchange clears the test's pointer first, while the temporary keeps the container
        // alive until its removal returns.
        std::exchange(doomed, nullptr)->removeFromParent();
        cancelled.cancelCallbacks();
    });
    wait(2);

    EXPECT_EQ(marks, "");
    // The tween ran for half its time before it was stopped, and quadOut(0.5) is 0.75. Stopping
    // leaves the value where it was.
    EXPECT_EQ(child->x, 75);
}

using TimerTest = TweenTest;

TEST_F(TimerTest, TicksWithoutDriftThenEnds) {
    Timer timer;
    timer.ticked.connect(owner, note('t'));
    timer.ended.connect(owner, note('e'));
    timer.start(20, 50);
    // After 59 frames, about 983 ms, 49 ticks of 20 ms are due. Rounding each interval up to whole
    // frames would allow only one tick every two frames.
    stepFrames(59);
    EXPECT_EQ(marks, std::string(49, 't'));
    stepFrames(1);
    EXPECT_EQ(marks, std::string(50, 't') + 'e');
    EXPECT_EQ(Timer::nbRunning(), 0);
}

TEST_F(TimerTest, ItsLastTickMayDestroyIt) {
    auto timer = std::make_unique<Timer>();
    // The timer is destroyed while it is emitting its own signal, so it must not touch its members
    // afterwards, nor emit "ended" although its single tick is done.
    timer->ticked.connect(owner, [&] { timer.reset(); });
    timer->ended.connect(owner, note('e'));
    timer->start(1000, 1);
    wait(2);
    EXPECT_FALSE(timer);
    EXPECT_EQ(marks, "");
}

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplayAndForgivesAStall) {
    using namespace std::chrono_literals;
    // Sixty steps are spread over 250 refreshes at 4 ms, most of which get none, and over 40 at 25
    // ms, some of which need more than one.
    for (const auto refresh : {4ms, 25ms}) {
        FramePacer::Time now;
        FramePacer pacer(now + 1ms);
        int nbSteps = 0;
        while (now < FramePacer::Time(1s))
            nbSteps += pacer.takeDueSteps(now += refresh);
        EXPECT_EQ(nbSteps, 60);

        // An hour's backlog is capped and then dropped: a millisecond later nothing is due.
        EXPECT_EQ(pacer.takeDueSteps(now + 1h), FramePacer::MAX_STEPS_AT_ONCE);
        EXPECT_EQ(pacer.takeDueSteps(now + 1h + 1ms), 0);
    }
}

} // namespace
} // namespace platform
