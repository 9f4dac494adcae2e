#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Event.h"

#include <map>
#include <string>

namespace platform {

class Container;

/// The numbers of a node that tweens and oscillations can drive.
enum class Property { X, Y, ScaleX, ScaleY, Rotation, RotationY, Alpha, Width, Height };

/// An element of the scene graph. Nodes live in shared_ptrs, held by their parents.
class Node : public Owner, public Counted<Node> {
public:
    using Listener = std::function<void(Event&)>;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    /// Degrees about the vertical axis, drawn as a horizontal scale by its cosine.
    double rotationY = 0;
    /// A fully transparent node is still hit by the pointer; a hidden one is not.
    double alpha = 1;
    bool isVisible = true;
    ColorTransform colorTransform;
    /// In the node's own space. What lies outside is neither drawn, hit nor measured.
    std::optional<Rect> clipRect;
    std::string name;

    Point position() const { return {x, y}; }
    void setPosition(Point position);
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// Of the bounds in the parent's space, hidden and transparent children included.
    double width() const;
    double height() const;
    /// These set the scale; a node without extent keeps its own.
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    double get(Property property) const;
    void set(Property property, double value);

    /// From the node's space to its parent's.
    Matrix matrix() const;
    Point localToStage(Point point) const { return matrixToStage().apply(point); }
    Point stageToLocal(Point point) const;
    /// In the parent's space.
    Rect bounds() const { return boundsUnder(matrix()); }
    Rect localBounds() const { return boundsUnder({}); }
    Rect boundsOnStage() const { return boundsUnder(matrixToStage()); }
    /// The bounds of the node's own space after a transform.
    Rect boundsUnder(const Matrix& transform) const;

    Container* parent() const { return _parent; }
    bool isOnStage() const { return _isOnStage; }
    /// Whether this node is `ancestor` or lies below it.
    bool isWithin(const Node& ancestor) const;
    void removeFromParent();

    /// Listens until the owner dies or `off` is called.
    ListenerId on(EventType type, Owner& owner, Listener listener);
    /// For listeners that do not need the event.
    ListenerId on(EventType type, Owner& owner, std::function<void()> listener);
    /// Listens to the next such event only.
    void once(EventType type, Owner& owner, std::function<void()> listener);
    void off(EventType type, ListenerId id);
    void off(EventType type, const Owner& owner);
    bool hasListener(EventType type) const;
    /// Sends a pointer event to this node, then up through its ancestors. The real pointer goes through here too.
    void dispatch(Event event);
    /// The same, with the pointer at the node's centre.
    void dispatch(EventType type);

    /// Appends the node as seen through its ancestors' transform, colour and clip.
    void paint(DrawList& list, const DrawOptions& inherited) const;
    /// Draws what the node holds into a bitmap, through `transform` in place of the node's own placement and colour.
    void drawInto(Bitmap& target, const Matrix& transform = {}) const;

    /// Whether the node's drawing lies under a point of its parent's space, whatever the pointer switches say and even
    /// if the node itself is hidden.
    bool covers(Point point) const;

    virtual Container* asContainer() { return nullptr; }

protected:
    virtual Rect contentBounds(const Matrix& transform) const = 0;
    virtual bool contentCovers(Point local) const = 0;
    virtual void paintContent(DrawList& list, const DrawOptions& options) const = 0;
    /// Runs just before the AddedToStage listeners, each time the node arrives.
    virtual void enteredStage() {}

    /// A point of the parent's space in the node's own; nothing if it is clipped away or the node is flat.
    std::optional<Point> toLocal(Point point) const;

private:
    friend class Container;
    friend class Stage;

    Matrix matrixToStage() const;
    void setOnStage(bool isOnStage);
    void notify(Event& event);

    /// Cleared by the parent when it lets go or dies.
    Container* _parent = nullptr;
    bool _isOnStage = false;
    std::map<EventType, Signal<Event&>> _listeners;
};

using NodePtr = std::shared_ptr<Node>;

/// A new strong reference to a node. It must already be in a shared_ptr, so not from its constructor.
template <class NodeType>
std::shared_ptr<NodeType> shareNode(NodeType& node) {
    return std::static_pointer_cast<NodeType>(node.shared_from_this());
}

} // namespace platform
