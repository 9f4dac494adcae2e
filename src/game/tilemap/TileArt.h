#pragma once

#include "game/Skin.h"

// The pictures that have a colour-blind twin. Each follows the theme and the profile as they are now.
namespace game {

/// `type` is a colour, or GREY.
BitmapPtr tileArt(int type, Look look = Look::Up);
BitmapPtr flashArt(int color);
/// The pattern mark and, smaller, the particle of a bursting tile.
BitmapPtr tileFxArt(int type, double scale = 1);
BitmapPtr screwsArt(int nbScrews);
/// Smaller in colour-blind mode, where the glyph of the tile must show around it.
BitmapPtr comboMarkArt(int combo);

} // namespace game
