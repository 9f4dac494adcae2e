/*
 * Animates the properties and the colour transform of a node, or merely waits, as a clock runs.
 * The setup calls record tracks, timing and callbacks and return the tween, so they chain. The
 * engine then calls start() once, which reads the start values, and advance() on each step, which
 * turns the clock into a progress and hands it to apply(). yieldTo() gives up what a newer tween
 * animates. The free functions at the end pass on to the runtime's engine.
 */
#include "platform/time/Tween.h"

#include "platform/Runtime.h"

#include <cmath>
#include <stdexcept>

namespace platform {

Tween::Tween(Owner& target, double seconds, double nowMs)
    : _target(target), _node(dynamic_cast<Node*>(&target)), _startMs(nowMs), _durationMs(seconds * 1000) {}

Node& Tween::node() const {
    if (!_node)
        throw std::logic_error("Only a node has properties to tween");
    return *_node;
}

Tween& Tween::to(Property property, double value) {
    _tracks.push_back({.property = property, .to = value, .from = node().get(property)});
    return *this;
}

Tween& Tween::by(Property property, double change) {
    // Until start() adds the start value, `to` holds only the change: -10 on a start value of 50
    // becomes 40.
    to(property, change)._tracks.back().isRelative = true;
    return *this;
}

Tween& Tween::curveTo(Point control, Point end) {
    to(Property::X, end.x)._tracks.back().control = control.x;
    to(Property::Y, end.y)._tracks.back().control = control.y;
    return *this;
}

Tween& Tween::colorTo(const ColorTransform& color) {
    _color = {color, node().colorTransform};
    return *this;
}

Tween& Tween::delay(double seconds) {
    // Delays add up, and the end moves along, as it is reckoned from _startMs.
    _startMs += seconds * 1000;
    return *this;
}

Tween& Tween::ease(Easing easing) {
    _easing = std::move(easing);
    return *this;
}

Tween& Tween::repeat(int nbRepeats) {
    _nbRepeats = nbRepeats;
    return *this;
}

Tween& Tween::yoyo(int nbRepeats) {
    // One repeat goes there and back, so the tween ends on its start values.
    _isYoyo = true;
    return repeat(nbRepeats);
}

Tween& Tween::onStart(Owner& owner, std::function<void()> callback) {
    _onStart = {OwnerRef(owner), std::move(callback)};
    return *this;
}

Tween& Tween::onUpdate(Owner& owner, std::function<void(double)> callback) {
    _onUpdate = {OwnerRef(owner), std::move(callback)};
    return *this;
}

Tween& Tween::onRepeat(Owner& owner, std::function<void()> callback) {
    _onRepeat = {OwnerRef(owner), std::move(callback)};
    return *this;
}

Tween& Tween::onComplete(Owner& owner, std::function<void()> callback) {
    _onComplete = {OwnerRef(owner), std::move(callback)};
    return *this;
}

void Tween::start() {
    _hasStarted = true;
    for (Track& track : _tracks) {
        // Read again, since the value may have changed during the delay. _node is not null here:
        // without a node, to() throws before it adds a track, and so does colorTo().
        track.from = _node->get(track.property);
        if (track.isRelative)
            track.to += track.from;
    }
    if (_color)
        _color->from = _node->colorTransform;
    _onStart();
}

void Tween::yieldTo(const Tween& newer) {
    // A pure wait has nothing to lose. Without this return the last line would end it.
    if (_tracks.empty() && !_color)
        return;
    for (const Track& taken : newer._tracks)
        std::erase_if(_tracks, [&](const Track& track) { return track.property == taken.property; });
    if (newer._color)
        _color.reset();
    _isOver = _tracks.empty() && !_color;
}

void Tween::advance(const Clock& clock) {
    const bool isRunOver = clock.hasReached(_startMs + _durationMs);
    // _run counts up from 0, so it does not meet FOREVER, which is -1.
    const bool isFinished = isRunOver && _run == _nbRepeats;
    if (isRunOver && !isFinished) {
        // Moving the start by one duration, not to the present, keeps the time already spent in
        // the next run: with runs of 1000 ms from 0, a step at 1030 shows the second run at 0.03.
        _startMs += _durationMs;
        ++_run;
    }
    // Asked again because the start may just have moved. A duration of 0 is at its end here and is
    // not divided by.
    const bool isAtEnd = clock.hasReached(_startMs + _durationMs);
    const double time = isAtEnd ? 1 : std::max((clock.runMs() - _startMs) / _durationMs, 0.0);
    // Backward runs mirror the time before easing, so they retrace the way out.
    apply(_easing(_isYoyo && _run % 2 == 1 ? 1 - time : time));

    // onUpdate may have stopped the tween or ended its target; then neither callback below runs.
    if (!isRunOver || !isAlive())
        return;
    // Set before the callback, so that onComplete finds this tween no longer counted and a stop
    // made in onRepeat is not overwritten.
    _isOver = isFinished;
    (isFinished ? _onComplete : _onRepeat)();
}

void Tween::apply(double progress) {
    // With a control value, two blends are blended again: from 0 over 10 to 0, at 0.5, gives 5 and
    // 5, hence 5.
    for (const auto& [property, to, isRelative, control, from] : _tracks)
        _node->set(property,
                   control ? std::lerp(std::lerp(from, *control, progress), std::lerp(*control, to, progress), progress)
                           : std::lerp(from, to, progress));
    if (_color)
        _node->colorTransform = ColorTransform::mix(_color->from, _color->to, progress);
    _onUpdate(progress);
}

Tween& tween(Owner& target, double seconds) {
    return runtime().tweens().add(target, seconds);
}

void delayedCall(Owner& owner, double seconds, std::function<void()> callback) {
    tween(owner, seconds).onComplete(owner, std::move(callback));
}

void stopTweens(const Owner& target) {
    runtime().tweens().stop(target);
}

void stopTweensWithin(const Node& root) {
    runtime().tweens().stopWithin(root);
}

bool isTweening(const Owner& target) {
    return runtime().tweens().isTweening(target);
}

} // namespace platform
