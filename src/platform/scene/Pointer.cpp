/*
 * Follows one finger from press to release and sends what it does to the container under it,
 * looking in the system layer before the stage. A press sends PointerOver and PointerDown; a move
 * is cut into steps that drag, re-target and send PointerMove; a release sends PointerUp, then a
 * Click, a Swipe, both or neither. The pressed and entered containers and the dragged node are
 * held weakly, so the tree may drop them in mid-stroke.
 */
#include "platform/scene/Pointer.h"

#include "platform/core/ReleasePool.h"

#include <cmath>

namespace platform {
namespace {

// Lengths are shares of the stage's shorter side, so that a gesture feels the same at every resolution.
constexpr double STEP_LENGTH = 1.0 / 120;
constexpr double SWIPE_MIN_LENGTH = 1.0 / 8;
constexpr double SWIPE_MAX_MS = 500;
/// The stroke's length over its progress along the swipe's axis.
constexpr double SWIPE_MAX_DETOUR = 1.25;
constexpr double MAX_STEPS = 2000;

double shorterSide(const Stage& stage) {
    return std::min(stage.stageWidth(), stage.stageHeight());
}

Point inParentOf(const Node& node, Point position) {
    return node.parent() ? node.parent()->stageToLocal(position) : position;
}

} // namespace

Container& Pointer::targetAt(Point position) const {
    for (Stage* layer : {&_systemLayer, &_stage})
        if (Container* target = layer->targetAt(position))
            return *target;
    return _stage;
}

void Pointer::press(Point position) {
    if (_isPressed)
        return;
    const ReleasePool pool;
    _isPressed = true;
    _position = _pressPosition = position;
    _pressTimeMs = _clock.runMs();
    _strokeLength = 0;

    pressing.emit(targetAt(position));
    enter(targetAt(position));
    // Entering may have changed what lies under the finger.
    Container& target = targetAt(position);
    // Remembered for release(), which clicks only if the finger ends on this same container.
    _pressed = shareNode(target);
    showPressed(true);
    send(target, EventType::PointerDown);
}

void Pointer::move(Point position) {
    const Point start = _position;
    const double length = (position - start).length();
    // On a stage 600 units across its shorter side a step is at most 5 units, so a move of 12
    // takes 3 steps of 4. No distance gives no step and no event; beyond MAX_STEPS the steps grow
    // longer instead.
    const int nbSteps = static_cast<int>(std::min(std::ceil(length / (STEP_LENGTH * shorterSide(_stage))), MAX_STEPS));
    _strokeLength += length;
    // A handler may cancel the press during a step, which ends the walk. Without a press no step
    // runs, and the position stays as it was.
    for (int step = 1; step <= nbSteps && _isPressed; ++step)
        stepTo(step == nbSteps ? position : start + (position - start) * (1.0 * step / nbSteps));
}

void Pointer::stepTo(Point position) {
    const ReleasePool pool;
    _position = position;
    // The dragged node moves first, so that the target is sought with the node already in its new
    // place.
    if (_drag)
        follow(*_drag);
    Container& target = targetAt(position);
    showPressed(&target == _pressed.lock().get());
    if (&target != _entered.lock().get())
        enter(target);
    send(targetAt(position), EventType::PointerMove);
}

void Pointer::release() {
    if (!_isPressed)
        return;
    const ReleasePool pool;
    const auto target = shareNode(targetAt(_position));
    // Compared before cancel(), which forgets the pressed container.
    const bool isClick = target == _pressed.lock();
    const auto direction = swipeDirection();
    cancel();
    if (isClick)
        send(*target, EventType::Click);
    if (direction)
        send(targetAt(_position), EventType::Swipe, *direction);
}

void Pointer::cancel() {
    if (!_isPressed)
        return;
    // Cleared before any event goes out, so that a handler that calls cancel() again returns at
    // once.
    _isPressed = false;
    showPressed(false);
    _pressed.reset();
    _entered.reset();
    send(targetAt(_position), EventType::PointerUp);
    stopDrag();
}

void Pointer::startDrag(Node& node, const Rect& limits) {
    // The grip is the finger minus the node's position: a finger at 50 on a node at 40 gives 10,
    // and at 70 the node is wanted at 60.
    _drag = {shareNode(node), limits, inParentOf(node, _position) - node.position()};
}

void Pointer::enter(Container& target) {
    _entered = shareNode(target);
    send(target, EventType::PointerOver);
}

void Pointer::follow(const Drag& drag) const {
    if (const auto node = drag.node.lock()) {
        const Point wanted = inParentOf(*node, _position) - drag.grip;
        node->x = std::max(drag.limits.x, std::min(wanted.x, drag.limits.right()));
        node->y = std::max(drag.limits.y, std::min(wanted.y, drag.limits.bottom()));
    }
}

void Pointer::showPressed(bool isPressed) const {
    if (const auto pressed = _pressed.lock())
        pressed->setPressed(isPressed);
}

std::optional<Point> Pointer::swipeDirection() const {
    const Point travel = _position - _pressPosition;
    const bool isHorizontal = std::abs(travel.x) >= std::abs(travel.y);
    const double progress = std::abs(isHorizontal ? travel.x : travel.y);
    // With a shorter side of 800, a swipe needs 100 units of progress; one that makes 200 may have
    // a stroke of at most 250. A slow, short or winding stroke gives no direction.
    if (_clock.runMs() - _pressTimeMs > SWIPE_MAX_MS || progress < SWIPE_MIN_LENGTH * shorterSide(_stage) ||
        _strokeLength > SWIPE_MAX_DETOUR * progress)
        return std::nullopt;
    // One axis is 0 and the other 1 or -1: a travel of (-200, 30) gives (-1, 0).
    return isHorizontal ? Point{travel.x / progress, 0} : Point{0, travel.y / progress};
}

void Pointer::send(Container& target, EventType type, Point direction) const {
    target.dispatch({.type = type, .position = _position, .direction = direction});
}

} // namespace platform
