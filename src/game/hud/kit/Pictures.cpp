#include "game/hud/kit/Pictures.h"

#include "kiln/core/KlnSprite.h"

#include <algorithm>

namespace game {

std::shared_ptr<Picture> addPicture(Container& parent, std::string_view symbol, Point position,
                                    const RasterOptions& options) {
    auto picture = parent.add<Picture>(themedArt(symbol, options));
    picture->setPosition(scaled(position));
    return picture;
}

NodePtr addCenteredSprite(Container& parent, BitmapPtr picture, Point center) {
    auto sprite = parent.add<KlnSprite>(std::move(picture));
    sprite->centerPivot();
    sprite->setPosition(center);
    return sprite;
}

std::shared_ptr<Picture> addFootprint(Container& parent, std::string_view symbol) {
    auto footprint = addPicture(parent, symbol);
    footprint->isVisible = false;
    return footprint;
}

Rect inkOnStage(const Node& node) {
    if (!node.isVisible)
        return {};
    if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
        if (!picture->bitmap)
            return {};
        const Rect drawn = picture->bitmap->visibleBounds();
        const Point from = picture->localToStage(drawn.topLeft());
        const Point to = picture->localToStage({drawn.right(), drawn.bottom()});
        return Rect::fromEdges(std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x),
                               std::max(from.y, to.y));
    }
    Rect ink;
    if (const auto* container = dynamic_cast<const Container*>(&node))
        for (const NodePtr& child : container->children())
            ink = ink.united(inkOnStage(*child));
    return ink;
}

void centerOn(Node& node, Point center) {
    node.setPosition(node.position() + center - node.bounds().center());
}

void centerOnX(Node& node, double centerX) {
    centerOn(node, {centerX, node.bounds().center().y});
}

void placeCentered(Node& node, double top) {
    node.y = scaled(top);
    centerOnX(node, scaled(KlnCore::wRef) / 2);
}

double spreadX(int index, int count, double pieceWidth, double room) {
    const double gap = (room - count * pieceWidth) / (count + 1);
    return gap + (pieceWidth + gap) * index;
}

} // namespace game
