#pragma once

#include "platform/scene/Stage.h"
#include "platform/time/Clock.h"

namespace platform {

/// Turns one finger's presses and moves into events. A mouse that hovers is no finger and sends nothing.
class Pointer {
public:
    /// The system layer lies over the stage; what it takes, the stage never hears of.
    Pointer(Stage& stage, Stage& systemLayer, const Clock& clock)
        : _stage(stage), _systemLayer(systemLayer), _clock(clock) {}

    /// Ignored while already pressed.
    void press(Point position);
    /// Walks there in small steps, so that a fast stroke skips nothing.
    void move(Point position);
    void release();
    /// Ends a press without a click or a swipe, as when the window loses the pointer.
    void cancel();

    /// Where the finger is, or last was.
    Point position() const { return _position; }
    bool isPressed() const { return _isPressed; }
    /// What a press there would reach now: the stage if nothing else.
    Container& targetAt(Point position) const;

    /// The node follows the finger at its present offset, its position kept within `limits` (in its parent's space).
    void startDrag(Node& node, const Rect& limits);
    void stopDrag() { _drag.reset(); }

    /// Sent before the events of each press, with the container under the finger.
    Signal<Container&> pressing;

private:
    struct Drag {
        std::weak_ptr<Node> node;
        Rect limits;
        Point grip;
    };

    void stepTo(Point position);
    void enter(Container& target);
    void follow(const Drag& drag) const;
    void showPressed(bool isPressed) const;
    std::optional<Point> swipeDirection() const;
    void send(Container& target, EventType type, Point direction = {}) const;

    Stage& _stage;
    Stage& _systemLayer;
    const Clock& _clock;

    bool _isPressed = false;
    Point _position;
    Point _pressPosition;
    double _pressTimeMs = 0;
    double _strokeLength = 0;
    std::weak_ptr<Container> _pressed;
    std::weak_ptr<Container> _entered;
    std::optional<Drag> _drag;
};

} // namespace platform
