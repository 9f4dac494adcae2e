/*
 * Steps a picture through its frames. An update checks whether the current step's time is up and
 * passes the next step to setCurrentFrame, which alone decides between wrapping, holding and
 * completing. A step indexes the playing animation, which maps it to a frame, or the frame list
 * itself when no animation plays.
 */
#include "kiln/core/KlnClip.h"

#include "kiln/core/KlnCore.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"

#include <numeric>
#include <stdexcept>

namespace kiln {

KlnClip::KlnClip(std::vector<BitmapPtr> framesBMPD, bool addAnimation, int fRate, std::string type)
    : MovingPicture(framesBMPD.empty() ? nullptr : framesBMPD.front(), std::move(type)), _frames(std::move(framesBMPD)),
      _totalFrames(static_cast<int>(_frames.size())), _frameRate(fRate) {
    // Keeps the list from being empty, so that currentPicture has an entry to return. _totalFrames
    // stays 0, so `addAnimation` without frames makes registerAnimation throw.
    if (_frames.empty())
        _frames.push_back(getBitmap().bitmap);
    if (addAnimation) {
        std::vector<int> everyFrame(_totalFrames);
        std::iota(everyFrame.begin(), everyFrame.end(), 0);
        // Here fRate is a duration: 24 means 24 ms a step. Without an animation the same 24 is a
        // rate, about 41.7 ms a step.
        registerAnimation("Default", everyFrame, std::vector<double>(_totalFrames, fRate));
        playAnimation("Default");
        KlnCore::registerAnimatedClip(*this);
    }
}

void KlnClip::registerAnimation(const std::string& name, std::vector<int> frames, std::vector<double> durations) {
    // The durations set the number of steps; surplus frames are never reached.
    if (durations.empty() || frames.size() < durations.size())
        throw std::invalid_argument("The animation " + name + " needs steps, each with a frame and a duration");
    _animations.try_emplace(name, Animation{std::move(frames), std::move(durations)});
}

void KlnClip::playAnimation(const std::string& name, bool reset) {
    // Restarts the timing, so the step shown now lasts its full duration.
    _previousStepMs = runtime().clock().runMs();
    if (_animations.contains(name))
        _playingAnimation = name;
    // Without a reset the step carries over, unless the new animation is too short: step 5 of a
    // three-step one goes back to 0.
    if (reset || _currentFrame >= nbSteps())
        setCurrentFrame(0);
    play();
}

void KlnClip::update() {
    MovingPicture::update();
    const Clock& clock = runtime().clock();
    if (_frames.size() <= 1 || (_previousStepMs && !clock.hasReached(*_previousStepMs + stepDurationMs())))
        return;
    // Counts from now, not from when the step was due, so a late update delays the rest instead of
    // rushing to catch up.
    _previousStepMs = clock.runMs();
    setCurrentFrame(_currentFrame + 1);
}

void KlnClip::stop() {
    MovingPicture::stop();
    setCurrentFrame(0);
}

void KlnClip::setCurrentFrame(int step) {
    if (_frames.empty())
        return;
    const bool isPastEnd = step >= nbSteps();
    // With four steps, step 4 becomes 0 in a loop, and otherwise 3, the last.
    _currentFrame = isPastEnd && loop ? 0 : std::clamp(step, 0, nbSteps() - 1);
    getBitmap().bitmap = currentPicture();
    if (isPastEnd && !loop) {
        pause();
        // Sent last, so a listener that starts the clip again is not undone by the pause.
        completed.emit();
    }
}

void KlnClip::setFrames(std::vector<BitmapPtr> frames) {
    _frames = std::move(frames);
    // The step is kept, so the new list must reach the frame that it shows; otherwise this throws.
    show(currentPicture());
}

void KlnClip::scaleFrames(int scaleFactor) {
    for (BitmapPtr& frame : _frames)
        frame = KlnU::getScaledBitmapData(*frame, scaleFactor);
    getBitmap().bitmap = _frames.at(0);
    isBitmapDataDirty = true;
}

void KlnClip::dispose() {
    MovingPicture::dispose();
    // With no frames left, later updates and step changes do nothing.
    _frames.clear();
    KlnCore::unregisterAnimatedClip(*this);
}

const KlnClip::Animation* KlnClip::animation() const {
    return _playingAnimation.empty() ? nullptr : &_animations.at(_playingAnimation);
}

int KlnClip::nbSteps() const {
    return static_cast<int>(animation() ? animation()->durations.size() : _frames.size());
}

double KlnClip::stepDurationMs() const {
    return animation() ? animation()->durations.at(_currentFrame) : 1000.0 / _frameRate;
}

const BitmapPtr& KlnClip::currentPicture() const {
    return _frames.at(animation() ? animation()->frames.at(_currentFrame) : _currentFrame);
}

} // namespace kiln
