#pragma once

#include "platform/Runtime.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/scene/Compositor.h"

namespace platform {

/// Steps the runtime at 60 Hz of real time and shows it in a window, one turn at a time.
class MainLoop {
public:
    using Time = FramePacer::Time;

    /// Both must outlive it.
    MainLoop(Runtime& runtime, FrameTarget& window, Time start);

    /// Takes the steps that are due by `now` and shows what they changed. A hidden window is shown nothing, and the
    /// scene is not even composited; once it is shown again it gets the whole frame. Returns when the next turn is due,
    /// unless the player acts first.
    Time turn(Time now);

private:
    Runtime& _runtime;
    FrameTarget& _window;
    Compositor _compositor;
    FramePacer _pacer;
    bool _isFirstFrame = true;
    /// Since it last got a frame.
    bool _hasBeenHidden = false;
    int _nbStillFrames = 0;
};

/// Turns the loop until the runtime exits.
void runMainLoop(Runtime& runtime, Window& window);

} // namespace platform
