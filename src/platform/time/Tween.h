#pragma once

#include "platform/scene/Node.h"
#include "platform/time/Clock.h"
#include "platform/time/Easing.h"

namespace platform {

/// One animation of one target, set up by chained calls right after `tween()`:
///
///     tween(*star, 0.35).to(Property::Alpha, 1).by(Property::Y, -10).delay(1).onComplete(*this, [this] { land(); });
///
/// It reads its start values when its delay is over, and at that moment takes its properties over from the target's
/// other running tweens. One that loses all of them ends without completing. A tween dies with its target.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween(Owner& target, double seconds, double nowMs);

    Tween& to(Property property, double value);
    /// Relative to the start value.
    Tween& by(Property property, double change);
    Tween& moveTo(Point position) { return to(Property::X, position.x).to(Property::Y, position.y); }
    Tween& moveBy(Point offset) { return by(Property::X, offset.x).by(Property::Y, offset.y); }
    Tween& scaleTo(double scale) { return to(Property::ScaleX, scale).to(Property::ScaleY, scale); }
    Tween& fadeTo(double alpha) { return to(Property::Alpha, alpha); }
    /// Moves along a quadratic Bezier curve.
    Tween& curveTo(Point control, Point end);
    Tween& colorTo(const ColorTransform& color);

    Tween& delay(double seconds);
    /// The default is ease::quadOut.
    Tween& ease(Easing easing);
    /// Runs `nbRepeats` more times, or FOREVER.
    Tween& repeat(int nbRepeats);
    /// The same, with every second run going backwards.
    Tween& yoyo(int nbRepeats = 1);

    Tween& onStart(Owner& owner, std::function<void()> callback);
    /// After each step, with the eased progress: how to animate what is not a property.
    Tween& onUpdate(Owner& owner, std::function<void(double)> callback);
    /// Between two runs.
    Tween& onRepeat(Owner& owner, std::function<void()> callback);
    Tween& onComplete(Owner& owner, std::function<void()> callback);

private:
    friend class TweenEngine;

    struct Track {
        Property property;
        double to;
        bool isRelative = false;
        std::optional<double> control;
        double from = 0;
    };

    struct ColorTrack {
        ColorTransform to;
        ColorTransform from;
    };

    template <class... Args>
    struct Callback {
        std::optional<OwnerRef> owner;
        std::function<void(Args...)> function;

        void operator()(Args... args) const {
            if (owner && function)
                owner->call(function, args...);
        }
    };

    bool isAlive() const { return !_isOver && _target.isAlive(); }
    Node& node() const;
    void start();
    void yieldTo(const Tween& newer);
    void advance(const Clock& clock);
    void apply(double progress);

    OwnerRef _target;
    /// Null when the target is no node.
    Node* _node;
    double _startMs;
    double _durationMs;
    std::vector<Track> _tracks;
    std::optional<ColorTrack> _color;
    Easing _easing = ease::quadOut;
    int _nbRepeats = 0;
    bool _isYoyo = false;

    int _run = 0;
    bool _hasStarted = false;
    bool _isOver = false;
    Callback<> _onStart;
    Callback<double> _onUpdate;
    Callback<> _onRepeat;
    Callback<> _onComplete;
};

/// Starts a tween. The reference is only for the chain of calls that sets it up. Without properties it is a timed wait,
/// and its target need not be a node.
Tween& tween(Owner& target, double seconds);
/// A wait that counts as one of the owner's tweens.
void delayedCall(Owner& owner, double seconds, std::function<void()> callback);

/// Stops the target's tweens and delayed calls where they stand, waiting ones included. No callback runs.
void stopTweens(const Owner& target);
/// The same for a node and everything below it.
void stopTweensWithin(const Node& root);
bool isTweening(const Owner& target);

} // namespace platform
