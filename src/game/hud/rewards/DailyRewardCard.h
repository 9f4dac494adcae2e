#pragma once

#include "game/hud/kit/Widget.h"
#include "game/meta/Reward.h"
#include "platform/scene/Picture.h"

namespace game {

/// A playing card with a reward on its face, centred on its origin. It is built face up and out of the pointer's
/// reach, and grants nothing itself.
class DailyRewardCard : public Widget {
public:
    static constexpr double FLIP_SECONDS = 1;

    explicit DailyRewardCard(const Reward& reward);

    const Reward& reward() const { return _reward; }
    Reward::Type itemType() const { return _reward.type; }
    int itemQty() const { return _reward.quantity; }
    Picture& getCardBackBitmap() const { return *_backPicture; }

    /// Turns it over, whichever side shows now. The duration is the face's: the back always takes its full time.
    void flipSelf(double delay = 0, std::function<void(DailyRewardCard&)> cbComplete = {},
                  double duration = FLIP_SECONDS);

private:
    void drawFace();
    bool isFaceDown() const;
    void showUpperSide();

    Reward _reward;
    std::shared_ptr<Container> _face = add<Container>();
    std::shared_ptr<Container> _back = add<Container>();
    std::shared_ptr<Picture> _backPicture;
};

using CardPtr = std::shared_ptr<DailyRewardCard>;

} // namespace game
