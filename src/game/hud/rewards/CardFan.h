#pragma once

#include "game/hud/rewards/DailyRewardCard.h"

namespace game {

/// In pixels.
struct FanLayout {
    /// From one card to the next.
    double gutter;
    /// How far the middle of the fan lies below the place where the cards gather.
    double y = 0;
};

/// The game of pick-a-card: it shows its cards, turns them face down, shuffles them and fans them out for one tap.
/// They gather on its origin, and so does the picked one.
class CardFan : public Widget {
public:
    CardFan(const std::vector<Reward>& rewards, const FanLayout& layout);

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

    FanLayout _layout;
    /// From left to right.
    std::vector<CardPtr> _cards;
    CardPtr _selectedCard;
};

} // namespace game
