#pragma once

#include "game/Skin.h"
#include "kiln/core/KlnCore.h"
#include "platform/scene/Picture.h"

namespace game {

/// A symbol in the current theme, with its top left at a position in reference units.
std::shared_ptr<Picture> addPicture(Container& parent, std::string_view symbol, Point position = {},
                                    const RasterOptions& options = {});

/// Moves a node so that the middle of its bounds lies at that place of its parent, in pixels.
void centerOn(Node& node, Point center);
void centerOnX(Node& node, double centerX);

/// Pixels to reference units.
inline double inUnits(double pixels) {
    return pixels / KlnCore::scale;
}

} // namespace game
