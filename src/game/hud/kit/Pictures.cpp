/*
 * Places pictures and measures what they really show. The first helpers add art to a parent;
 * inkOnStage and the face functions read pixels to find the visible area or the flat fill of a
 * panel, and turn it into stage coordinates; the last ones centre or spread nodes, working from
 * their bounds rather than their origin.
 */
#include "game/hud/kit/Pictures.h"

#include "kiln/core/KlnSprite.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace game {
namespace {

/// Antialiasing inside a flat fill stays within this, on each channel.
constexpr int FACE_TOLERANCE = 2;

bool isNear(Argb a, Argb b) {
    // Compares the four channels one by one, alpha included: 0x80 and 0x82 are near, 0x80 and 0x83
    // are not.
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > FACE_TOLERANCE)
            return false;
    return true;
}

/// How many pixels past (x, y), going by (dx, dy), still have the colour of (x, y). It must not be clear.
int reachOfColor(const Bitmap& panel, int x, int y, int dx, int dy) {
    const Argb color = panel.pixelAt(x, y);
    int steps = 0;
    while (isNear(panel.pixelAt(x + (steps + 1) * dx, y + (steps + 1) * dy), color))
        ++steps;
    return steps;
}

/// A rectangle of a picture's pixels, on the stage.
Rect areaOnStage(const Picture& picture, const Rect& area) {
    // A mirrored picture swaps its corners on the stage, so the edges are sorted again below.
    const Point from = picture.localToStage(area.topLeft());
    const Point to = picture.localToStage({area.right(), area.bottom()});
    return Rect::fromEdges(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                           std::max(from.y, to.y));
}

} // namespace

std::shared_ptr<Picture> addPicture(Container& parent, std::string_view symbol, Point position,
                                    const RasterOptions& options) {
    auto picture = parent.add<Picture>(themedArt(symbol, options));
    picture->setPosition(scaled(position));
    return picture;
}

NodePtr addCenteredSprite(Container& parent, BitmapPtr picture, Point center) {
    auto sprite = parent.add<KlnSprite>(std::move(picture));
    // With the pivot in the middle, the position is that of the centre. Unlike in addPicture, it
    // is taken as it is, not scaled.
    sprite->centerPivot();
    sprite->setPosition(center);
    return sprite;
}

std::shared_ptr<Picture> addFootprint(Container& parent, std::string_view symbol) {
    auto footprint = addPicture(parent, symbol);
    // Hidden, it adds nothing to inkOnStage, yet faceOnStage can still measure it.
    footprint->isVisible = false;
    return footprint;
}

Rect inkOnStage(const Node& node) {
    // A hidden node hides its whole branch, so its children are not looked at.
    if (!node.isVisible)
        return {};
    if (const auto* picture = dynamic_cast<const Picture*>(&node))
        return picture->bitmap ? areaOnStage(*picture, picture->bitmap->visibleBounds()) : Rect{};
    Rect ink;
    if (const auto* container = dynamic_cast<const Container*>(&node))
        for (const NodePtr& child : container->children())
            ink = ink.united(inkOnStage(*child));
    return ink;
}

Rect faceOf(const Bitmap& panel) {
    return faceOf(panel, {panel.width() / 2.0, panel.height() / 2.0});
}

Rect faceOf(const Bitmap& panel, Point inside) {
    const int x = static_cast<int>(std::floor(inside.x));
    const int y = static_cast<int>(std::floor(inside.y));
    // A clear starting pixel has no face, and reachOfColor must not be started from one.
    if (alphaOf(panel.pixelAt(x, y)) <= FACE_TOLERANCE)
        return {};
    // The starting pixel counts too, hence the + 1 on the far edges. From x 10, with a reach of 4
    // to the left and 5 to the right, the face runs from 6 to 16, which is 10 pixels.
    return Rect::fromEdges(x - reachOfColor(panel, x, y, -1, 0), y - reachOfColor(panel, x, y, 0, -1),
                           x + 1 + reachOfColor(panel, x, y, 1, 0), y + 1 + reachOfColor(panel, x, y, 0, 1));
}

Rect faceOnStage(const Picture& panel) {
    return panel.bitmap ? areaOnStage(panel, faceOf(*panel.bitmap)) : Rect{};
}

Rect faceOnStage(const Picture& panel, Point inside) {
    // The point comes in stage coordinates and has to become a pixel of the picture first.
    return panel.bitmap ? areaOnStage(panel, faceOf(*panel.bitmap, panel.stageToLocal(inside))) : Rect{};
}

void centerOn(Node& node, Point center) {
    // Shifts by the distance between the two centres, wherever the origin lies. At position 50
    // with its centre at 70, a node sent to 100 moves to 80.
    node.setPosition(node.position() + center - node.bounds().center());
}

void centerOnX(Node& node, double centerX) {
    // Passing the node's own vertical centre leaves its y as it was.
    centerOn(node, {centerX, node.bounds().center().y});
}

void placeCentered(Node& node, double top) {
    node.y = scaled(top);
    centerOnX(node, scaled(KlnCore::wRef) / 2);
}

double spreadX(int index, int count, double pieceWidth, double room) {
    // The gaps at both ends equal those between pieces. Three pieces of 100 in a room of 400 leave
    // gaps of 100 / 4 = 25, so they start at 25, 150 and 275. Pieces too wide for the room make
    // the gap negative and overlap.
    const double gap = (room - count * pieceWidth) / (count + 1);
    return gap + (pieceWidth + gap) * index;
}

} // namespace game
