#pragma once

#include "game/Game.h"
#include "kiln/ui/KlnPopup.h"

namespace game {

/// A lesson's bubble, on a panel as wide as the reference area that is stretched from one edge of the stage to the
/// other.
class TutoPopup : public KlnPopup {
public:
    explicit TutoPopup(BitmapPtr bgBitmapData, const PopupOptions& options = {});
};

} // namespace game
