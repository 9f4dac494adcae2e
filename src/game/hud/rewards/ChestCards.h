#pragma once

#include "game/hud/rewards/BoosterTray.h"
#include "game/hud/rewards/DailyRewardCard.h"

namespace game {

/// The cards of one opening of a chest, from their flight out of it to their exit. It is all for show: the chest
/// credits the rewards. Positions are pixels of its parent.
class ChestCards : public Widget {
public:
    /// They fly out of `source` one by one, into a fan around `fanCenter`, and turn face up there.
    ChestCards(const std::vector<Reward>& rewards, Point source, Point fanCenter);

    Signal<> lastCardArrived;

    /// Coins fly to the top of the screen and boosters to the tray, which is needed only if there are any.
    void payOut(BoosterTray* tray);
    /// The cards turn edge-on and vanish; then it discards itself.
    void turnAway();

private:
    void deal(const Reward& reward, Point source, Point fanCenter);
    void onCardArrived(DailyRewardCard& card);
    void burstCoins(DailyRewardCard& card);
    void sendPack(DailyRewardCard& card, BoosterTray& tray);

    std::vector<CardPtr> _cards;
    std::vector<std::shared_ptr<KlnEmitter>> _trails;
};

} // namespace game
