#pragma once

#include "game/tilemap/rules/ComboShapes.h"
#include "kiln/core/KlnClip.h"

namespace game {

/// The beams of a clear. They share twenty clips, four for each colour of a square clear; a new beam takes its clip
/// over from wherever it is.
class LineEffects {
public:
    /// Beams along a shape's blast, from a point of the layer. A diagonal gets a second pair, `spacing` higher.
    void addFX(Container& layer, ComboId id, Point origin, double spacing, int color);
    /// Beams along the edges of the stage, thinner for each further colour.
    void addFullFX(Container& screen, const std::vector<int>& colors);

    void dispose();

private:
    static constexpr int LINES_PER_COLOR = 4;

    struct Beam {
        Point origin;
        /// Degrees, clockwise from the right.
        double angle;
        int color;
        double thickness = 1;
    };

    void addSingleFX(Container& parent, int slot, const Beam& beam);

    std::array<std::shared_ptr<KlnClip>, std::size_t{LINES_PER_COLOR} * NB_COLORS> _fxLines;
};

} // namespace game
