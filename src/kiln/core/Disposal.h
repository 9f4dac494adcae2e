#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "platform/scene/Container.h"

namespace kiln {

/// Takes a node out for good: disposes it if it is disposable, otherwise does the same to its children; ends its tweens
/// and callbacks; and removes it from its parent.
void discard(Node& node);
/// Discards every child, first to last.
void discardChildren(Container& container);

/// Discards the node, if there is one, and forgets it.
template <class NodeType>
void discard(std::shared_ptr<NodeType>& node) {
    if (const auto discarded = std::move(node))
        discard(*discarded);
}

} // namespace kiln
