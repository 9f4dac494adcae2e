#include "platform/desktop/MainLoop.h"

#include "platform/core/Log.h"
#include "platform/desktop/FramePacer.h"
#include "platform/scene/Compositor.h"

#include <thread>
#include <utility>

namespace platform {

void runMainLoop(Runtime& runtime, Window& window) {
    using std::chrono::steady_clock;
    Compositor compositor(runtime.stage().size());
    FramePacer pacer(steady_clock::now());
    bool isFirstFrame = true;
    while (!runtime.hasExited()) {
        window.pumpEvents(runtime);
        for (int nbDue = pacer.takeDueSteps(steady_clock::now()); nbDue > 0 && !runtime.hasExited(); --nbDue)
            runtime.step();
        const Rect changed = compositor.update({&runtime.stage(), &runtime.systemLayer()});
        window.present(compositor.frame(), changed);
        if (std::exchange(isFirstFrame, false))
            log::debug("The first frame is up");
        std::this_thread::sleep_until(pacer.nextStep());
    }
}

} // namespace platform
