#pragma once

#include "game/meta/Lesson.h"
#include "game/tilemap/rules/ComboShapes.h"
#include "platform/core/Geometry.h"

namespace game {

/// All that tells one demonstration from another. The colours must never come to form a square, which would clear
/// tiles that the script still needs.
struct DemoScript {
    /// Reference units, downwards from the demonstration's origin.
    struct Layout {
        double boardTop = 0;
        double textMiddle = 0;
        /// Room for this many lines; with none, a text has those that it was written with and shrinks rather than
        /// wraps.
        int nbTextLines = 0;
        double boardScale = 1;
        /// Beams and falling tiles are cut off outside this, which by default is the briefing's panel under its banner.
        Rect window = {-186, -51, 372, 270};
    };

    TextKey text;
    Layout layout;
    Grid<int> colors;
    /// Empty for plain tiles.
    Grid<int> cellCodes;
    /// Empty for random ones.
    Grid<int> refillColors;
    /// One a second, three to a move.
    CellList taps;
    /// The one shape that counts as a combo.
    ComboId combo = CB_HORIZONTAL;
};

/// For the briefing of a level that brings a new rule.
const DemoScript& scriptOf(Lesson::Demonstration demonstration);

} // namespace game
