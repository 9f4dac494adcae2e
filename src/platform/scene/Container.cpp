/*
 * Keeps the child list in step with each child's _parent and stage state, and passes hit tests,
 * bounds and painting down the tree. Adding and removing update both links before setOnStage()
 * runs any listener, so listeners see a consistent tree.
 */
#include "platform/scene/Container.h"

#include "platform/core/ReleasePool.h"

#include <stdexcept>

namespace platform {

// Children may live on through other references and must not point to a dead parent.
Container::~Container() {
    for (const NodePtr& child : _children)
        child->_parent = nullptr;
}

void Container::addChildAt(NodePtr child, int index) {
    if (!child || isWithin(*child))
        throw std::invalid_argument("A container cannot hold null, itself or one of its ancestors");
    const ReleasePool pool;
    ReleasePool::retain(weak_from_this().lock());
    ReleasePool::retain(child);

    // A move is silent about leaving the former parent unless it also leaves the stage.
    if (child->_parent)
        std::erase(child->_parent->_children, child);
    child->_parent = this;
    // The index counts the list without the child: moving A to index 2 in A B C gives B C A.
    Node& added = **_children.insert(_children.begin() + std::clamp(index, 0, nbChildren()), std::move(child));
    added.setOnStage(isOnStage());
}

void Container::removeChild(Node& child) {
    const int index = indexOf(child);
    if (index < 0)
        return;
    const ReleasePool pool;
    // The pool takes over the list's reference, so the node is still there for setOnStage() below.
    ReleasePool::retain(std::move(_children[index]));
    _children.erase(_children.begin() + index);
    child._parent = nullptr;
    child.setOnStage(false);
}

void Container::removeChildren() {
    // Loops over a copy, because removeChild() and the listeners it sets off change the list.
    for (const NodePtr& child : std::vector(_children))
        removeChild(*child);
}

int Container::indexOf(const Node& child) const {
    const auto found = std::ranges::find(_children, &child, &NodePtr::get);
    return found == _children.end() ? -1 : static_cast<int>(found - _children.begin());
}

NodePtr Container::childNamed(std::string_view childName) const {
    const auto found = std::ranges::find(_children, childName, &Node::name);
    return found == _children.end() ? nullptr : *found;
}

Container* Container::targetAt(Point point) {
    const auto local = isVisible && (isPointerEnabled || arePointerChildrenEnabled) ? toLocal(point) : std::nullopt;
    if (!local)
        return nullptr;

    if (arePointerChildrenEnabled || !hitArea) {
        // The last child is on top, so it is asked first.
        for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
            if (Container* container = (*child)->asContainer()) {
                // With the children's switch off, this container answers for them. Its own switch
                // must then be on, or the first test would have returned.
                if (Container* target = container->targetAt(*local))
                    return arePointerChildrenEnabled ? target : this;
            } else if (isPointerEnabled && !hitArea && (*child)->isVisible && (*child)->covers(*local)) {
                return this;
            }
        }
    }
    // The hit area comes last, so a container inside wins over it.
    return isPointerEnabled && hitArea && hitArea->covers(*local) ? this : nullptr;
}

Rect Container::contentBounds(const Matrix& transform) const {
    Rect bounds;
    for (const NodePtr& child : _children)
        bounds = bounds.united(child->boundsUnder(child->matrix().then(transform)));
    return bounds;
}

bool Container::contentCovers(Point local) const {
    return std::ranges::any_of(_children,
                               [local](const NodePtr& child) { return child->isVisible && child->covers(local); });
}

void Container::paintContent(DrawList& list, const DrawOptions& options) const {
    for (const NodePtr& child : _children)
        child->paint(list, options);
}

// The children are copied after their parent's visit, so those it adds are visited too, and one
// removed during a sibling's visit still gets its turn.
void forEachNode(Node& root, const std::function<void(Node&)>& visit) {
    const ReleasePool pool;
    visit(root);
    if (const Container* container = root.asContainer())
        for (const NodePtr& child : std::vector(container->children()))
            forEachNode(*child, visit);
}

} // namespace platform
