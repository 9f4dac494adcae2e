/*
 * Keeps the button's single child in line with its state: each setter stores its values and ends
 * in showState().
 */
#include "platform/widgets/SimpleButton.h"

namespace platform {

void SimpleButton::setStates(NodePtr up, NodePtr over, NodePtr down) {
    _upState = std::move(up);
    _overState = std::move(over);
    _downState = std::move(down);
    showState();
}

void SimpleButton::setEnabled(bool isEnabled) {
    _isEnabled = isPointerEnabled = isEnabled;
    showState();
}

void SimpleButton::setPressed(bool isPressed) {
    _isPressed = isPressed;
    showState();
}

void SimpleButton::showState() {
    const NodePtr state = _isPressed && _isEnabled ? _downState : _upState;
    // A look that is already shown, or shared by both states, is not taken out and put back.
    if (state && state->parent() == this)
        return;
    removeChildren();
    if (state)
        addChild(state);
}

} // namespace platform
