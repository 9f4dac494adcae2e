#pragma once

#include "game/hud/rewards/BtnChest.h"
#include "kiln/ui/KlnBar.h"

namespace game {

/// The chest that fills with the stars won in levels.
class BtnChestStar : public BtnChest {
public:
    /// It starts without that many of the profile's stars, which are still flying in.
    explicit BtnChestStar(ChestActions actions, int removeProgressStars = 0);

    /// One of those stars has landed.
    void addStarFeedback();

private:
    void recordClaim() override;
    void showStars(int nbStars);

    int _nbStarsShown = 0;
    std::shared_ptr<KlnBar> _bar;
    std::shared_ptr<KlnText> _count;
};

} // namespace game
