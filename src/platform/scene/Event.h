#pragma once

#include "platform/core/Geometry.h"

namespace platform {

class Node;

enum class EventType {
    // These two reach one node each and do not bubble.
    AddedToStage,
    RemovedFromStage,
    /// On a press, just before PointerDown, and whenever the pressed pointer enters the node.
    PointerOver,
    PointerDown,
    PointerMove,
    PointerUp,
    /// A press and a release on the same node.
    Click,
    /// A quick, long, mostly straight stroke; sent last, after the release.
    Swipe,
};

struct Event {
    EventType type;
    /// The pointer's position on the stage.
    Point position;
    /// Of a swipe: -1 or +1 along its axis, 0 along the other.
    Point direction;
    /// The node that the event was sent to.
    Node* target = nullptr;
    bool isStopped = false;

    /// No further listener hears the event, on this node or above it.
    void stop() { isStopped = true; }
};

enum class Key { Back, Backspace, Enter, Other };

struct KeyEvent {
    Key key;
    bool isStopped = false;

    void stop() { isStopped = true; }
};

} // namespace platform
