/*
 * Takes nodes apart from the leaves up, except that a disposable node sees to its own children.
 */
#include "kiln/core/Disposal.h"

#include "platform/core/ReleasePool.h"

namespace kiln {

void discard(Node& node) {
    const ReleasePool pool;
    if (auto* disposable = dynamic_cast<IDisposable*>(&node))
        disposable->dispose();
    else if (Container* container = node.asContainer())
        discardChildren(*container);
    node.cancelCallbacks();
    node.removeFromParent();
}

void discardChildren(Container& container) {
    // Walks a copy, since each discarded child leaves the container's own list.
    for (const NodePtr& child : std::vector(container.children()))
        discard(*child);
}

} // namespace kiln
