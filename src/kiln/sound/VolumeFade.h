#pragma once

#include "kiln/Kiln.h"
#include "platform/core/Owner.h"

#include <functional>

namespace kiln {

struct FadeOptions {
    /// Milliseconds.
    double duration = 1000;
    /// Whether a fade that arrives at volume 0 stops what it faded.
    bool stopAtZero = true;
};

/// What a fade works on: one sound, or all those of a manager.
class Fadable : public Owner {
protected:
    friend class VolumeFade;
    virtual void setFadedVolume(double volume) = 0;
    virtual void stopFadedOut() = 0;
};

/// Takes a volume from one value to another, evenly in run time. It starts when it is made and dies with its target.
class VolumeFade {
public:
    VolumeFade(Fadable& target, double startVolume, double endVolume, FadeOptions options);

    void step();
    /// Leaves the volume where it is.
    void kill() { _isOver = true; }
    bool isOver() const { return _isOver || !_targetRef.isAlive(); }

private:
    Fadable& _target;
    OwnerRef _targetRef;
    double _startVolume;
    double _endVolume;
    FadeOptions _options;
    double _startMs;
    bool _isOver = false;
};

} // namespace kiln
