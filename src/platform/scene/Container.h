#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// A node that holds others, back to front. Only containers are ever the pointer's target.
class Container : public Node {
public:
    ~Container() override;

    /// Off: its own pictures and shapes let the pointer through, while containers inside it still take it.
    bool isPointerEnabled = true;
    /// Off: a hit on anything inside is a hit on this container.
    bool arePointerChildrenEnabled = true;
    /// Stands in for the container's own pictures in hit tests. It is placed like a child, but need not be one.
    NodePtr hitArea;

    /// Sets both pointer switches.
    void setInteractive(bool isInteractive) { isPointerEnabled = arePointerChildrenEnabled = isInteractive; }

    /// Makes a node and adds it on top.
    template <class NodeType, class... Args>
    std::shared_ptr<NodeType> add(Args&&... args) {
        return addChild(std::make_shared<NodeType>(std::forward<Args>(args)...));
    }

    /// Takes the node from its former parent and puts it on top.
    template <class NodeType>
    std::shared_ptr<NodeType> addChild(std::shared_ptr<NodeType> child) {
        addChildAt(child, nbChildren());
        return child;
    }

    /// An index past the top means the top. Throws std::invalid_argument for null, itself or one of its ancestors.
    void addChildAt(NodePtr child, int index);
    /// Does nothing for a node that is not its child.
    void removeChild(Node& child);
    void removeChildren();

    /// Copy the list before a loop that may add or remove children.
    const std::vector<NodePtr>& children() const { return _children; }
    int nbChildren() const { return static_cast<int>(_children.size()); }
    const NodePtr& childAt(int index) const { return _children.at(index); }
    /// -1 for a node that is not its child.
    int indexOf(const Node& child) const;
    /// Null when there is none.
    NodePtr childNamed(std::string_view childName) const;

    /// The container, this one or one inside it, that takes the pointer at a point of the parent's space; or null.
    Container* targetAt(Point point);

    Container* asContainer() final { return this; }

protected:
    Rect contentBounds(const Matrix& transform) const override;
    bool contentCovers(Point local) const override;
    void paintContent(DrawList& list, const DrawOptions& options) const override;

    /// True while the pointer that was pressed on this container is still over it.
    virtual void setPressed(bool /*isPressed*/) {}

private:
    friend class Pointer;

    std::vector<NodePtr> _children;
};

/// Visits a node and everything below it, parents first. The visitor may change the tree.
void forEachNode(Node& root, const std::function<void(Node&)>& visit);

} // namespace platform
