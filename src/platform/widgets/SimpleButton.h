#pragma once

#include "platform/scene/Container.h"

namespace platform {

/// A button that shows one of its looks at a time, as its only child. Its `hitArea` says where it can be pressed.
class SimpleButton : public Container {
public:
    SimpleButton() { arePointerChildrenEnabled = false; }

    const NodePtr& upState() const { return _upState; }
    /// Kept for devices that can hover; a finger never shows it.
    const NodePtr& overState() const { return _overState; }
    const NodePtr& downState() const { return _downState; }
    /// Any of the looks may be null, and one node may serve for several.
    void setStates(NodePtr up, NodePtr over, NodePtr down);
    void setUpState(NodePtr up) { setStates(std::move(up), _overState, _downState); }

    bool isEnabled() const { return _isEnabled; }
    /// A disabled button shows its up look and lets the pointer through.
    virtual void setEnabled(bool isEnabled);

protected:
    void setPressed(bool isPressed) override;

private:
    void showState();

    NodePtr _upState;
    NodePtr _overState;
    NodePtr _downState;
    bool _isEnabled = true;
    bool _isPressed = false;
};

} // namespace platform
