#include "platform/desktop/MainLoop.h"

#include "platform/core/Log.h"
#include "platform/desktop/FramePacer.h"
#include "platform/scene/Compositor.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// Half a second without a changed pixel makes the screen still.
constexpr int FRAMES_BEFORE_STILL = FRAMES_PER_SECOND / 2;
/// A still screen wakes for every fourth step, or at once for the player: the steps catch up, and what a timer changes
/// shows a few hundredths of a second late.
constexpr int STEPS_PER_STILL_WAKE = 4;
static_assert(STEPS_PER_STILL_WAKE <= FramePacer::MAX_STEPS_AT_ONCE);

} // namespace

void runMainLoop(Runtime& runtime, Window& window) {
    using std::chrono::steady_clock;
    Compositor compositor(runtime.stage().size());
    FramePacer pacer(steady_clock::now());
    bool isFirstFrame = true;
    int nbStillFrames = 0;
    while (!runtime.hasExited()) {
        window.pumpEvents(runtime);
        for (int nbDue = pacer.takeDueSteps(steady_clock::now()); nbDue > 0 && !runtime.hasExited(); --nbDue)
            runtime.step();
        const Rect changed = compositor.update({&runtime.stage(), &runtime.systemLayer()});
        window.present(compositor.frame(), changed);
        if (std::exchange(isFirstFrame, false))
            log::debug("The first frame is up");
        nbStillFrames = changed.isEmpty() ? std::min(nbStillFrames + 1, FRAMES_BEFORE_STILL) : 0;
        const int nbStepsToSleep = nbStillFrames == FRAMES_BEFORE_STILL ? STEPS_PER_STILL_WAKE - 1 : 0;
        window.waitForEvent(pacer.nextStep() + FramePacer::PERIOD * nbStepsToSleep);
    }
}

} // namespace platform
