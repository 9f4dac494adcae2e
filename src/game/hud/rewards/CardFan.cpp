/*
 * Plays a round of pick-a-card with timed steps: the cards are shown in a fan, flipped, gathered,
 * swung about, spread out again and opened to one tap. A card's index in the list is its rank in
 * the fan, from which placeOf() derives its place. The delays grow with the number of cards, so
 * each step waits for the one before. After a pick, dealAgain() runs the same steps from the
 * gathering on, with one card fewer.
 */
#include "game/hud/rewards/CardFan.h"

#include "kiln/core/KlnCore.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"
#include "platform/time/Tween.h"

#include <cmath>

namespace game {
namespace {

constexpr double SPREAD_ANGLE = 70;
constexpr double DROP_PER_CARD = 20;
constexpr double SWING_REACH = 100;
constexpr double PICKED_SCALE = 1.5;

// In seconds.
constexpr double FIRST_FLIP_DELAY = 0.5;
constexpr double FLIP_INTERVAL = 0.25;
constexpr double FIRST_SHUFFLE_DELAY = 2.5;
constexpr double MOVE_SECONDS = 0.5;
/// The top card swings first, each lower one this much later.
constexpr double SWING_INTERVAL = 0.15;
constexpr double SWING_DELAY_PER_CARD = 0.25;
constexpr double PAUSE_AFTER_SHUFFLE = 1;

Tween& tweenToMiddle(Node& card) {
    return tween(card, MOVE_SECONDS).moveTo({}).to(Property::Rotation, 0);
}

} // namespace

CardFan::CardFan(const std::vector<Reward>& rewards, const FanLayout& layout) : _layout(layout) {
    for (const Reward& reward : rewards)
        _cards.push_back(add<DailyRewardCard>(reward));
    for (int rank = 0; rank < nbCards(); ++rank) {
        DailyRewardCard& card = *_cards[rank];
        const Place place = placeOf(rank);
        card.setPosition(place.position);
        card.rotation = place.rotation;
        // With five cards the last flip starts at 0.5 + 0.25 * 4 = 1.5 seconds, ahead of the
        // gathering at 2.5.
        card.flipSelf(FIRST_FLIP_DELAY + FLIP_INTERVAL * rank);
        card.on(EventType::Click, *this, [this, &card] { pick(card); });
    }
    shuffle(FIRST_SHUFFLE_DELAY);
}

void CardFan::dealAgain() {
    // Needs a card to have been picked. It leaves the list first, so that the shuffle counts only
    // the cards that remain.
    std::erase(_cards, _selectedCard);
    discard(_selectedCard);
    shuffle(0);
}

CardFan::Place CardFan::placeOf(int rank) const {
    // Three cards give -1, 0 and 1; four give -1.5, -0.5, 0.5 and 1.5, with no card in the very
    // middle.
    const double fromMiddle = rank - (nbCards() - 1) / 2.0;
    return {.position = {_layout.gutter * fromMiddle, _layout.y + scaled(DROP_PER_CARD) * std::abs(fromMiddle)},
            .rotation = SPREAD_ANGLE * rank / nbCards() - SPREAD_ANGLE / 2};
}

void CardFan::shuffle(double delay) {
    // The swing of rank 0, the last to start. With five cards and a delay of 2.5 it starts at
    // 4.25, and the top card at 4.25 - 0.15 * 4 = 3.65, after the gathering has ended at 3.
    const double lastSwingDelay = delay + MOVE_SECONDS + SWING_DELAY_PER_CARD * nbCards();
    for (int rank = 0; rank < nbCards(); ++rank) {
        DailyRewardCard& card = *_cards[rank];
        tweenToMiddle(card).delay(delay);
        const double direction = runtime().random().below(2) == 0 ? -1 : 1;
        // The card swings out and back, and changes its depth at the turn, when it is away from
        // the pile.
        tween(card, MOVE_SECONDS)
            .delay(lastSwingDelay - SWING_INTERVAL * rank)
            .by(Property::X, direction * scaled(SWING_REACH))
            .yoyo()
            .onRepeat(*this, [this, &card] { addChildAt(shareNode(card), runtime().random().below(nbCards() - 1)); });
    }
    delayedCall(*this, lastSwingDelay + 2 * MOVE_SECONDS, [this] { onShuffled(); });
}

void CardFan::onShuffled() {
    // The swings are only for show; this decides which card goes to which place.
    _cards = KlnU::shuffleArray(_cards);
    delayedCall(*this, PAUSE_AFTER_SHUFFLE, [this] { spread(); });
}

void CardFan::spread() {
    for (int rank = 0; rank < nbCards(); ++rank) {
        const Place place = placeOf(rank);
        // Adding the cards again in order of rank stacks each one over its left neighbour.
        tween(*addChild(_cards[rank]), MOVE_SECONDS).moveTo(place.position).to(Property::Rotation, place.rotation);
    }
    delayedCall(*this, MOVE_SECONDS, [this] { setTappable(true); });
}

void CardFan::setTappable(bool isTappable) {
    for (const CardPtr& card : _cards)
        card->isPointerEnabled = isTappable;
}

void CardFan::pick(DailyRewardCard& card) {
    // Comes first, so that no other card can be picked while this one moves.
    setTappable(false);
    _selectedCard = addChild(shareNode(card));
    card.flipSelf();
    tweenToMiddle(card).scaleTo(PICKED_SCALE).onComplete(*this, [this, &card] { picked.emit(card); });
}

} // namespace game
