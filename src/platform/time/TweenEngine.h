#pragma once

#include "platform/time/Tween.h"

namespace platform {

/// Holds the running tweens and steps them in the order in which they were made.
class TweenEngine {
public:
    explicit TweenEngine(const Clock& clock) : _clock(clock) {}

    Tween& add(Owner& target, double seconds);
    /// A tween made by a callback takes its first step in the next frame.
    void step();

    void stop(const Owner& target);
    void stopWithin(const Node& root);
    bool isTweening(const Owner& target) const;
    std::size_t nbTweens() const;

private:
    void step(Tween& tween);

    const Clock& _clock;
    std::vector<std::unique_ptr<Tween>> _tweens;
};

} // namespace platform
