#include "platform/desktop/MainLoop.h"

#include "platform/core/Log.h"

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

MainLoop::MainLoop(Runtime& runtime, FrameTarget& window, Time start)
    : _runtime(runtime), _window(window), _compositor(runtime.stage().size()), _pacer(start) {}

MainLoop::Time MainLoop::turn(Time now) {
    for (int nbDue = _pacer.takeDueSteps(now); nbDue > 0 && !_runtime.hasExited(); --nbDue)
        _runtime.step();
    // Nobody sees a hidden window, so it costs no drawing and counts as still. What the desktop kept of it meanwhile
    // may be stale or gone.
    Rect changed;
    if (!_window.isShown()) {
        _hasBeenHidden = true;
    } else {
        changed = _compositor.update({&_runtime.stage(), &_runtime.systemLayer()});
        const Bitmap& frame = _compositor.frame();
        _window.present(frame, std::exchange(_hasBeenHidden, false) ? frame.rect() : changed);
        if (std::exchange(_isFirstFrame, false))
            log::debug("The first frame is up");
    }
    _nbStillFrames = changed.isEmpty() ? std::min(_nbStillFrames + 1, FRAMES_BEFORE_STILL) : 0;
    const int nbStepsToSleep = _nbStillFrames == FRAMES_BEFORE_STILL ? STEPS_PER_STILL_WAKE - 1 : 0;
    return _pacer.nextStep() + FramePacer::PERIOD * nbStepsToSleep;
}

void runMainLoop(Runtime& runtime, Window& window) {
    using std::chrono::steady_clock;
    MainLoop loop(runtime, window, steady_clock::now());
    while (!runtime.hasExited()) {
        window.pumpEvents(runtime);
        window.waitForEvent(loop.turn(steady_clock::now()));
    }
}

} // namespace platform
