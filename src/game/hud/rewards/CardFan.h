#pragma once

#include "game/hud/rewards/DailyRewardCard.h"

namespace game {

/// The game of pick-a-card: it shows its cards, turns them face down, shuffles them and fans them out for one tap.
/// They gather on its origin, and so does the picked one.
class CardFan : public Widget {
public:
    /// The middle of the fan lies `fanY` reference units below the origin.
    CardFan(const std::vector<Reward>& rewards, double fanY);

    /// The tapped card has come to the middle, and its face begins to show.
    Signal<DailyRewardCard&> picked;

    /// Drops the picked card, and offers the others once more.
    void dealAgain();

private:
    struct Place {
        Point position;
        double rotation;
    };

    int nbCards() const { return static_cast<int>(_cards.size()); }
    Place placeOf(int rank) const;

    void shuffle(double delay);
    void onShuffled();
    void spread();
    void setTappable(bool isTappable);
    void pick(DailyRewardCard& card);

    double _fanY;
    /// From left to right.
    std::vector<CardPtr> _cards;
    CardPtr _selectedCard;
};

} // namespace game
