#include "game/hud/kit/Pictures.h"

#include "kiln/core/KlnSprite.h"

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
