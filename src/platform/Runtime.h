#pragma once

#include "platform/art/ArtLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/core/Random.h"
#include "platform/scene/Pointer.h"
#include "platform/text/FontLibrary.h"
#include "platform/time/TweenEngine.h"

namespace platform {

struct Services;

/// What a program runs on: the stage, its input, time and resources. It knows nothing of windows; the desktop loop, the
/// driver and the tests all feed it input and call step(). There is one at a time, reached through runtime().
class Runtime {
public:
    /// The assets and the clock must outlive it.
    Runtime(const FileSet& assets, Size screenSize, Clock& clock, std::uint64_t seed);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    // One frame sends these in order; the tweens step after the first.
    Signal<> clockTicked;
    Signal<> enterFrame;
    Signal<> frameConstructed;

    Signal<> activated;
    Signal<> deactivated;
    /// Heard before keyDown: for what the platform shows over the program, which may stop the key.
    Signal<KeyEvent&> systemKeyDown;
    Signal<KeyEvent&> keyDown;
    Signal<KeyEvent&> keyUp;
    /// UTF-8.
    Signal<const std::string&> textTyped;

    /// Advances one sixtieth of a second.
    void step();
    /// Sends the key down, then up.
    void pressKey(Key key);
    /// Sends activated or deactivated, if that is a change.
    void setActive(bool isActive);
    bool isActive() const { return _isActive; }
    /// Asks whoever drives the frames to end the program.
    void exit() { _hasExited = true; }
    bool hasExited() const { return _hasExited; }

    Stage& stage() const { return *_stage; }
    /// Above the stage and apart from it: ads, prompts and notices of the platform's own.
    Stage& systemLayer() const { return *_systemLayer; }
    Pointer& pointer() { return _pointer; }
    const Clock& clock() const { return _clock; }
    Random& random() { return _random; }
    TweenEngine& tweens() { return _tweens; }
    Audio& audio() { return _audio; }
    const FileSet& assets() const { return _assets; }
    const ArtLibrary& art() const { return _art; }
    FontLibrary& fonts() { return _fonts; }

    /// Replaces the services in use. They end before the stage does, so they may keep nodes on it.
    void install(Services services);
    /// Throws std::logic_error when none are installed.
    Services& services() const;

    /// Both layers, composited afresh.
    Bitmap screenshot() const;

private:
    const FileSet& _assets;
    Clock& _clock;
    Random _random;
    ArtLibrary _art;
    FontLibrary _fonts;
    TweenEngine _tweens;
    Audio _audio;
    std::shared_ptr<Stage> _stage;
    std::shared_ptr<Stage> _systemLayer;
    Pointer _pointer;
    std::unique_ptr<Services> _services;
    bool _isActive = true;
    bool _hasExited = false;
};

/// Throws std::logic_error when there is none.
Runtime& runtime();

} // namespace platform
