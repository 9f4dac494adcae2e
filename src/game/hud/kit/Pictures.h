#pragma once

#include "game/Skin.h"
#include "kiln/core/KlnCore.h"
#include "platform/scene/Picture.h"

namespace game {

/// A symbol in the current theme, with its top left at a position in reference units.
std::shared_ptr<Picture> addPicture(Container& parent, std::string_view symbol, Point position = {},
                                    const RasterOptions& options = {});

/// A picture that turns and scales about its middle, with that at a position in pixels.
NodePtr addCenteredSprite(Container& parent, BitmapPtr picture, Point center);

/// A hidden picture, which only gives its parent bounds to be laid out by.
std::shared_ptr<Picture> addFootprint(Container& parent, std::string_view symbol);

/// The box round what a node and everything in it really draw, on the stage. Hidden pieces are left out but not
/// transparent ones, so that a piece can be measured before it fades in.
Rect inkOnStage(const Node& node);

/// The plain middle of a panel's picture, in its own pixels: as far up, down and to each side of its centre as the
/// centre's colour goes, so that the rim, the frame line and a bottom band are left out. None when the centre is clear.
Rect faceOf(const Bitmap& panel);
/// The same round another pixel, for a picture whose panel lies off its centre.
Rect faceOf(const Bitmap& panel, Point inside);
/// The same on the stage; the pixel is a point of the stage.
Rect faceOnStage(const Picture& panel);
Rect faceOnStage(const Picture& panel, Point inside);

/// Moves a node so that the middle of its bounds lies at that place of its parent, in pixels.
void centerOn(Node& node, Point center);
void centerOnX(Node& node, double centerX);
/// Across the reference area, at that many reference units from the top.
void placeCentered(Node& node, double top);

/// The left edge of one of `count` equal pieces that are spread over `room`, with equal gaps between and beside them.
double spreadX(int index, int count, double pieceWidth, double room);

/// Pixels to reference units.
inline double inUnits(double pixels) {
    return pixels / KlnCore::scale;
}

} // namespace game
