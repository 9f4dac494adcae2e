/*
 * Sets the target to the volume for the current run time, and the step that reaches the end may
 * also stop it.
 */
#include "kiln/sound/VolumeFade.h"

#include "platform/Runtime.h"

#include <cmath>

namespace kiln {

VolumeFade::VolumeFade(Fadable& target, double startVolume, double endVolume, FadeOptions options)
    : _target(target), _targetRef(target), _startVolume(startVolume), _endVolume(endVolume), _options(options),
      _startMs(runtime().clock().runMs()) {
    // Applies the start volume at once instead of at the next step.
    step();
}

void VolumeFade::step() {
    if (isOver())
        return;
    const Clock& clock = runtime().clock();
    _isOver = clock.hasReached(_startMs + _options.duration);
    // A late step lands exactly on the end: 1200 ms into a fade of 1000, the share is 1, not 1.2.
    const double share = _isOver ? 1 : (clock.runMs() - _startMs) / _options.duration;
    _target.setFadedVolume(std::lerp(_startVolume, _endVolume, share));
    if (_isOver && _options.stopAtZero && _endVolume <= 0)
        _target.stopFadedOut();
}

} // namespace kiln
