#pragma once

#include "game/hud/kit/Widget.h"

namespace game {

/// A hint that points at the last cell of the first pattern, in the bottom right corner of its board.
class ArrowHelp : public Widget {
public:
    /// The board's area is in the screen's pixels.
    explicit ArrowHelp(const Rect& boardArea);
};

} // namespace game
