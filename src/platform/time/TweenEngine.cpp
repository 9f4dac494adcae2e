/*
 * Owns the tweens and drives them from one clock. step() starts those whose delay is over,
 * advances them and then drops the dead. Stopping merely marks a tween as over, so the list keeps
 * its order and indexes while step() walks it.
 */
#include "platform/time/TweenEngine.h"

namespace platform {

Tween& TweenEngine::add(Owner& target, double seconds) {
    return *_tweens.emplace_back(std::make_unique<Tween>(target, seconds, _clock.runMs()));
}

void TweenEngine::step() {
    // Callbacks may add tweens and so move the vector's storage: hence a fixed count, indexes, and
    // a reference to the tween itself, which stays in place behind its pointer.
    const std::size_t nbDue = _tweens.size();
    for (std::size_t i = 0; i < nbDue; ++i) {
        Tween& tween = *_tweens[i];
        if (!tween._isOver && _clock.hasReached(tween._startMs))
            tween._target.call([&] { step(tween); });
    }

    // What a dead tween captured may start or stop tweens as it goes, so the list is put right first.
    std::vector<std::unique_ptr<Tween>> dead;
    for (auto& tween : _tweens)
        if (!tween->isAlive())
            dead.push_back(std::move(tween));
    std::erase(_tweens, nullptr);
}

void TweenEngine::step(Tween& tween) {
    if (!tween._hasStarted) {
        // The tween itself is passed over, as it has not started yet.
        for (const auto& other : _tweens)
            if (other->_hasStarted && other->_node == tween._node && other->isAlive())
                other->yieldTo(tween);
        tween.start();
    }
    // onStart may have stopped it.
    if (tween.isAlive())
        tween.advance(_clock);
}

void TweenEngine::stop(const Owner& target) {
    for (const auto& tween : _tweens)
        if (tween->_target.get() == &target)
            tween->_isOver = true;
}

void TweenEngine::stopWithin(const Node& root) {
    // _node is a plain pointer, so isAlive() has to be asked before it is followed.
    for (const auto& tween : _tweens)
        if (tween->isAlive() && tween->_node && tween->_node->isWithin(root))
            tween->_isOver = true;
}

bool TweenEngine::isTweening(const Owner& target) const {
    return std::ranges::any_of(_tweens,
                               [&](const auto& tween) { return !tween->_isOver && tween->_target.get() == &target; });
}

std::size_t TweenEngine::nbTweens() const {
    return std::ranges::count_if(_tweens, [](const auto& tween) { return tween->isAlive(); });
}

} // namespace platform
