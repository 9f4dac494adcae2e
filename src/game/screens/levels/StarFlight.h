#pragma once

#include "game/Game.h"
#include "platform/scene/Container.h"

namespace game {

/// Where a won star stood on the result screen: its centre in pixels, and its turn in degrees.
struct StarPlacement {
    Point center;
    double rotation = 0;
};

/// Shows the stars on the map where they stood, then flies them one after the other to `target`, trailing sparkles.
void flyStars(Container& map, const std::vector<StarPlacement>& placements, Point target,
              const std::function<void()>& onLanded);

} // namespace game
