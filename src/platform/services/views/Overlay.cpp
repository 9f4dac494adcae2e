/*
 * Covers the screen with a veil and takes the system's key presses for as long as it is the
 * topmost overlay. Subclasses decide in dismiss what the back key does.
 */
#include "platform/services/views/Overlay.h"

#include "platform/Runtime.h"

namespace platform {
namespace {

constexpr Argb VEIL = 0xB0140F2B;

} // namespace

Overlay::Overlay() {
    addBox(screen().inflated(1), VEIL);
    runtime().systemKeyDown.connect(*this, [this](KeyEvent& event) { handleKey(event); });
}

void Overlay::close() {
    cancelCallbacks();
    removeFromParent();
}

bool Overlay::isTopmost() const {
    const auto& nodes = runtime().systemLayer().children();
    // Searched from the end, where the topmost child is. Nodes that are no overlays, such as a
    // banner, do not count.
    const auto topmost = std::find_if(nodes.rbegin(), nodes.rend(),
                                      [](const NodePtr& node) { return dynamic_cast<Overlay*>(node.get()); });
    return topmost != nodes.rend() && topmost->get() == this;
}

void Overlay::handleKey(KeyEvent& event) {
    if (!isTopmost())
        return;
    // Other keys are stopped as well as Back, so that they go no further while an overlay is up.
    event.stop();
    if (event.key == Key::Back)
        dismiss();
}

} // namespace platform
