#include "game/hud/kit/Pictures.h"

namespace game {

std::shared_ptr<Picture> addPicture(Container& parent, std::string_view symbol, Point position,
                                    const RasterOptions& options) {
    auto picture = parent.add<Picture>(themedArt(symbol, options));
    picture->setPosition(scaled(position));
    return picture;
}

void centerOn(Node& node, Point center) {
    node.setPosition(node.position() + center - node.bounds().center());
}

void centerOnX(Node& node, double centerX) {
    centerOn(node, {centerX, node.bounds().center().y});
}

} // namespace game
