#pragma once

#include "game/hud/kit/Widget.h"
#include "game/screens/levels/StarFlight.h"

namespace game {

/// Three grey stars, onto which those that were won drop one by one. It belongs at its screen's origin.
class ResultStars : public Widget {
public:
    explicit ResultStars(int nbStars);

    /// Of the stars won, wherever they are at this moment.
    std::vector<StarPlacement> placements() const;

private:
    void drop(const Node& socket, double delay);
    void burstFrom(Node& star);

    std::vector<NodePtr> _litStars;
};

} // namespace game
