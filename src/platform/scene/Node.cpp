/*
 * Implements what scene nodes share: placement, measuring, hit tests, events and painting.
 * matrix() turns the placement fields into a transform to the parent's space, on which bounds, hit
 * tests and paint() build. Subclasses answer for their content through contentBounds(),
 * contentCovers() and paintContent(), and the code here applies the clip around them. dispatch()
 * and setOnStage() run listeners that may change the tree, so they walk a path or child list
 * copied beforehand.
 */
#include "platform/scene/Node.h"

#include "platform/core/ReleasePool.h"
#include "platform/scene/Container.h"

#include <array>
#include <cmath>

namespace platform {
namespace {

/// In the order of Property.
constexpr std::array PROPERTY_FIELDS = {&Node::x,        &Node::y,         &Node::scaleX, &Node::scaleY,
                                        &Node::rotation, &Node::rotationY, &Node::alpha};

/// Layout code cuts sizes to whole pixels, so 99.999999999 must read as 100.
double withoutRoundingNoise(double length) {
    const double whole = std::round(length);
    return std::abs(length - whole) < 1e-7 ? whole : length;
}

} // namespace

void Node::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

double Node::width() const {
    return withoutRoundingNoise(bounds().width);
}

double Node::height() const {
    return withoutRoundingNoise(bounds().height);
}

void Node::setWidth(double width) {
    // Divides by the extent before scaling: a node 50 wide in its own space gets a scaleX of 2 for
    // a width of 100. If it is also rotated, width() may read differently, since it measures in
    // the parent's space.
    if (const Rect own = localBounds(); !own.isEmpty())
        scaleX = width / own.width;
}

void Node::setHeight(double height) {
    if (const Rect own = localBounds(); !own.isEmpty())
        scaleY = height / own.height;
}

// Width and Height have no field behind them. They follow Alpha in the enum, so their indices 7
// and 8 lie past the seven fields and at() would throw; they must be handled first, here and in
// set().
double Node::get(Property property) const {
    if (property == Property::Width)
        return width();
    if (property == Property::Height)
        return height();
    return this->*PROPERTY_FIELDS.at(static_cast<std::size_t>(property));
}

void Node::set(Property property, double value) {
    if (property == Property::Width)
        setWidth(value);
    else if (property == Property::Height)
        setHeight(value);
    else
        this->*PROPERTY_FIELDS.at(static_cast<std::size_t>(property)) = value;
}

// Scales, then rotates, then moves. A rotationY of 60 halves the horizontal scale, and one of 120
// gives minus half, a mirror image.
Matrix Node::matrix() const {
    Matrix matrix = Matrix::scaling(rotationY == 0 ? scaleX : scaleX * std::cos(toRadians(rotationY)), scaleY);
    // Whole turns such as 720 need no rotation.
    if (rotation != 0 && std::fmod(rotation, 360) != 0)
        matrix = matrix.then(Matrix::rotation(rotation));
    // Set last, so that the position is neither scaled nor rotated.
    matrix.tx = x;
    matrix.ty = y;
    return matrix;
}

Matrix Node::matrixToStage() const {
    return _parent ? matrix().then(_parent->matrixToStage()) : matrix();
}

Point Node::stageToLocal(Point point) const {
    const auto inverse = matrixToStage().inverted();
    // A node scaled to nothing has no inverse, and the answer is then the origin.
    return inverse ? inverse->apply(point) : Point{};
}

std::optional<Point> Node::toLocal(Point point) const {
    const auto inverse = matrix().inverted();
    if (!inverse || (clipRect && !clipRect->contains(inverse->apply(point))))
        return std::nullopt;
    return inverse->apply(point);
}

Rect Node::boundsUnder(const Matrix& transform) const {
    const Rect content = contentBounds(transform);
    return clipRect ? content.intersected(transform.applyToRect(*clipRect)) : content;
}

bool Node::covers(Point point) const {
    const auto local = toLocal(point);
    return local && contentCovers(*local);
}

bool Node::isWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->isWithin(ancestor));
}

void Node::removeFromParent() {
    if (_parent)
        _parent->removeChild(*this);
}

ListenerId Node::on(EventType type, Owner& owner, Listener listener) {
    return _listeners[type].connect(owner, std::move(listener));
}

ListenerId Node::on(EventType type, Owner& owner, std::function<void()> listener) {
    return on(type, owner, [listener = std::move(listener)](Event&) { listener(); });
}

void Node::once(EventType type, Owner& owner, std::function<void()> listener) {
    // The id exists only once on() has returned, so the listener reaches it through shared
    // storage.
    const auto id = std::make_shared<ListenerId>();
    *id = on(type, owner, [this, type, id, listener = std::move(listener)] {
        // Disconnects first, so that the same event sent from within the listener does not run it
        // again.
        off(type, *id);
        listener();
    });
}

void Node::off(EventType type, ListenerId id) {
    _listeners[type].disconnect(id);
}

void Node::off(EventType type, const Owner& owner) {
    _listeners[type].disconnect(owner);
}

bool Node::hasListener(EventType type) const {
    const auto found = _listeners.find(type);
    return found != _listeners.end() && found->second.hasListeners();
}

void Node::dispatch(Event event) {
    const ReleasePool pool;
    // The path is fixed before any listener runs, so a node that gets moved meanwhile still hears
    // the event. All share one Event, which is how a stop reaches the nodes above.
    std::vector<Node*> path;
    for (Node* node = this; node; node = node->_parent) {
        path.push_back(node);
        ReleasePool::retain(node->weak_from_this().lock());
    }
    event.target = this;
    for (Node* node : path)
        node->notify(event);
}

void Node::dispatch(EventType type) {
    dispatch({.type = type, .position = boundsOnStage().center()});
}

void Node::notify(Event& event) {
    // Looks the type up without adding an empty entry for it.
    if (const auto found = _listeners.find(event.type); found != _listeners.end())
        found->second.emitUntil([&event] { return event.isStopped; }, event);
}

void Node::setOnStage(bool isOnStage) {
    // Without a change of state there are no events, and the nodes below are not walked either.
    if (_isOnStage == isOnStage)
        return;
    // Set before the hook and the listeners, so that they already see the new state.
    _isOnStage = isOnStage;
    if (isOnStage)
        enteredStage();
    Event event{.type = isOnStage ? EventType::AddedToStage : EventType::RemovedFromStage, .target = this};
    notify(event);

    // Listeners may have moved any of these nodes, so each follows the parent that it has by now.
    if (const Container* container = asContainer())
        for (const NodePtr& child : std::vector(container->children()))
            child->setOnStage(child->_parent && child->_parent->_isOnStage);
}

void Node::paint(DrawList& list, const DrawOptions& inherited) const {
    // Written this way round, the test also drops a node whose alpha is not a number.
    if (!isVisible || !(alpha > 0))
        return;
    DrawOptions options{.matrix = matrix().then(inherited.matrix), .color = colorTransform, .clip = inherited.clip};
    // Alpha above 1 counts as 1. The node's own colour is complete before the inherited one is
    // applied.
    options.color.alphaMultiplier *= std::min(alpha, 1.0);
    options.color = options.color.then(inherited.color);
    if (clipRect) {
        const Rect clip = options.matrix.applyToRect(*clipRect);
        // A clip can only narrow the one inherited from above.
        options.clip = inherited.clip ? inherited.clip->intersected(clip) : clip;
    }
    paintContent(list, options);
}

void Node::drawInto(Bitmap& target, const Matrix& transform) const {
    DrawList list;
    // Starting at paintContent() also passes over this node's own visibility and clip, while the
    // nodes below keep theirs.
    paintContent(list, {.matrix = transform});
    for (const DrawItem& item : list)
        target.draw(*item.bitmap, item.options);
}

} // namespace platform
