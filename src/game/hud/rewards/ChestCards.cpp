/*
 * Deals the rewards out of the chest as cards, pays them out and clears itself away. The cards
 * leave one after another and are turned up on arrival, and the last one signals that the claim
 * can be offered. payOut() then sends a pack to the tray for a booster and bursts coins for any
 * other reward. turnAway() is the end: it stops the trails, turns the cards out of sight and
 * discards the whole layer, so nothing may be asked of it afterwards.
 */
#include "game/hud/rewards/ChestCards.h"

#include "game/hud/TotalCoins.h"
#include "game/hud/kit/Sparkles.h"
#include "kiln/core/KlnCore.h"
#include "platform/time/Tween.h"

#include <cmath>

namespace game {
namespace {

/// From one card to the next. It stretches with the stage's width.
constexpr double GUTTER = 100;
constexpr double SPREAD_ANGLE = 30;
constexpr double OUTER_CARD_DROP = 20;
constexpr Point START_OFFSET = {0, -20};
constexpr double START_SCALE = 0.2;
constexpr double ARC_HEIGHT = 100;
constexpr double EDGE_ON = 90;

constexpr int NB_SPARKS = 100;
constexpr double SPARK_SPEED_X = 5;
constexpr Range SPARK_SPEED_Y = {-8, 2};
/// Of the card's size: the sparks start a little beyond its edges.
constexpr double SPARK_REACH = 1 / 1.8;

// In seconds.
constexpr double INSTANT_FLIP = 0.1;
constexpr double FIRST_FLIGHT_DELAY = 0.2;
constexpr double FLIGHT_INTERVAL = 0.6;
constexpr double FLIGHT_SECONDS = 0.7;
constexpr double PACK_FLIGHT_SECONDS = 1.5;
constexpr double TURN_AWAY_INTERVAL = 0.2;
constexpr double TURN_AWAY_SECONDS = 0.3;

} // namespace

ChestCards::ChestCards(const std::vector<Reward>& rewards, Point source, Point fanCenter) {
    setInteractive(false);
    for (const Reward& reward : rewards)
        deal(reward, source, fanCenter);
}

void ChestCards::deal(const Reward& reward, Point source, Point fanCenter) {
    const int index = static_cast<int>(_cards.size());
    // Laid out for three cards: indexes 0, 1 and 2 give sides -1, 0 and 1, and tilts of -15, 0 and
    // 15 degrees. A fourth would go further right, without centring the fan again.
    const int side = index - 1;
    const Point end = fanCenter + Point{GUTTER * KlnCore::scaleX * side, scaled(OUTER_CARD_DROP) * std::abs(side)};

    DailyRewardCard& card = *_cards.emplace_back(add<DailyRewardCard>(reward));
    card.setPosition(source + scaled(START_OFFSET));
    card.setScale(START_SCALE);
    card.isVisible = false;
    // Turned face down while hidden. It takes 0.1 seconds and the first flight starts at 0.2, so
    // no card is seen turning.
    card.flipSelf(0, {}, INSTANT_FLIP);
    // The third card leaves at 0.2 + 0.6 * 2 = 1.4 seconds, just before the second lands at 1.5.
    // As all flights last equally long, the cards land in the order of the list.
    tween(card, FLIGHT_SECONDS)
        .delay(FIRST_FLIGHT_DELAY + FLIGHT_INTERVAL * index)
        .ease(ease::linear)
        .curveTo({(source.x + end.x) / 2, source.y - scaled(ARC_HEIGHT)}, end)
        .scaleTo(1)
        .to(Property::Rotation, SPREAD_ANGLE / 2 * side)
        .onStart(card, [&card] { card.isVisible = true; })
        .onComplete(*this, [this, &card] { onCardArrived(card); });
}

void ChestCards::onCardArrived(DailyRewardCard& card) {
    card.flipSelf();
    // Measured from the card's middle: a back 90 wide reaches 50 to each side, 5 beyond its edge.
    const Point reach = Point{card.getCardBackBitmap().width(), card.getCardBackBitmap().height()} * SPARK_REACH;
    const auto sparks =
        makeBurst(themedArt("ObjColor4"), card, Rect::fromEdges(-reach.x, -reach.y, reach.x, reach.y), NB_SPARKS);
    sparks->properties.xVelocity = Range::around(scaled(SPARK_SPEED_X));
    sparks->properties.yVelocity = {scaled(SPARK_SPEED_Y.min), scaled(SPARK_SPEED_Y.max)};
    // Takes the card's own index, which puts the sparks right behind it.
    addChildAt(sparks, indexOf(card));
    if (&card == _cards.back().get())
        lastCardArrived.emit();
}

// The tray may be null only when no card holds a booster.
void ChestCards::payOut(BoosterTray* tray) {
    for (const CardPtr& card : _cards) {
        if (card->reward().booster())
            sendPack(*card, *tray);
        else
            burstCoins(*card);
    }
}

void ChestCards::burstCoins(DailyRewardCard& card) {
    const auto counter = add<TotalCoins>();
    counter->setPosition(stageToLocal(KlnCore::currentScreen->position()));
    // This counter is there only for its coin effect, so its own display is hidden.
    counter->totalCoins().isVisible = false;
    counter->launchAddCoinFX({.target = &card, .offset = counter->position() * -1});
}

void ChestCards::sendPack(DailyRewardCard& card, BoosterTray& tray) {
    tray.raise();
    const NodePtr pack = tray.receivePack(*card.reward().booster(), *this, card.position(), PACK_FLIGHT_SECONDS);
    // The pack is centred on its origin, so its lower half starts at y = 0.
    const Rect lowerHalf = {-pack->width() / 2, 0, pack->width(), pack->height() / 2};
    addChildAt(_trails.emplace_back(makeSparkles(themedArt("ShinyStar"), *pack, lowerHalf)), indexOf(*pack));
}

void ChestCards::turnAway() {
    for (const auto& trail : _trails)
        stopSpawning(*trail);
    double delay = 0;
    for (const CardPtr& card : _cards) {
        // Three cards start at 0, 0.2 and 0.4 seconds, so the last is edge-on at 0.7, before the
        // layer goes at 1.5.
        tween(*card, TURN_AWAY_SECONDS)
            .delay(delay)
            .to(Property::RotationY, EDGE_ON)
            .onComplete(*card, [&card = *card] { card.isVisible = false; });
        delay += TURN_AWAY_INTERVAL;
    }
    // Late enough for a pack that is still on its way.
    delayedCall(*this, PACK_FLIGHT_SECONDS, [this] { discard(*this); });
}

} // namespace game
