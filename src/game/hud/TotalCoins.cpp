/*
 * Credits coins to the profile, then plays a count-up that has no part in the credit. countUpFrom
 * shows the old balance and schedules launchAddCoinFX, which starts both the bouncing, climbing
 * line and the burst of coins. Each coin flies to the count when its particle life ends.
 */
#include "game/hud/TotalCoins.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/core/Disposal.h"
#include "kiln/utils/KlnU.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

const TextStyle LINE_STYLE = {.size = 20, .color = WHITE};
constexpr double LINE_GUTTER = 5;
constexpr double LINE_CENTER_Y = 21;
constexpr int COUNT_ELEMENT = 1;
constexpr int COIN_ELEMENT = 2;

constexpr double FIRST_EFFECT_DELAY = 0.5;
constexpr double BOUNCE_DELAY = 0.6;
constexpr double BOUNCE_SECONDS = 0.07;
constexpr double BOUNCE_DEPTH = 8;
constexpr int NB_BOUNCE_TURNS = 9;
constexpr int NB_COINS_IN_BURST = 50;
constexpr double HOMING_SECONDS = 0.25;

// The y that puts the line's middle at LINE_CENTER_Y, whatever its own bounds are.
double restingYOf(const Node& line) {
    return scaled(LINE_CENTER_Y) - line.localBounds().center().y;
}

} // namespace

TotalCoins::TotalCoins(int gainedCoins)
    : _gainedCoins(gainedCoins), _footprint(addFootprint(*this, "LevelBannerBlack")), _count(makeText("", LINE_STYLE)) {
    setInteractive(false);
    _line = add<KlnString>(
        std::vector<KlnString::Element>{makeText(Locale::text(TOTAL_COINS), LINE_STYLE), _count, themedArt("Coin")},
        StripOptions{.gutter = LINE_GUTTER});
    _line->y = restingYOf(*_line);

    const int before = player().totalCoins;
    player().totalCoins = KlnU::addCapped(before, gainedCoins);
    // Saved before any effect starts, so an interrupted animation costs no coins.
    saveProfile();
    countUpFrom(before);
}

void TotalCoins::countUpFrom(int before) {
    showCount(before);
    // Taken from the totals rather than the requested gain, so that a capped credit counts up only
    // what was really added. A gain of 0 plays nothing.
    _gainedCoins = player().totalCoins - before;
    if (_gainedCoins > 0)
        delayedCall(*this, FIRST_EFFECT_DELAY, [this, before] { launchAddCoinFX({.startCoins = before}); });
}

void TotalCoins::showCount(int nbCoins) {
    _count->setText(KlnU::getComaFormat(nbCoins));
    // New digits change the text's width, so the strip is laid out again before it is centred.
    _line->distribute();
    centerOnX(*_line, _footprint->width() / 2);
}

void TotalCoins::launchAddCoinFX(const CoinEffect& effect) {
    // The new gain replaces the stored one, and later calls that give none will reuse it.
    if (effect.gainedCoins != 0)
        _gainedCoins = effect.gainedCoins;
    const int start = effect.startCoins.value_or(player().totalCoins);
    countUp(start, KlnU::addCapped(start, _gainedCoins));
    if (effect.target)
        burstFrom(*effect.target, effect.offset);
    else
        burstFrom(*_line, _line->getCenterPositionFromIndex(COIN_ELEMENT));
    playSound("sndCoinsLong");
}

void TotalCoins::countUp(int from, int to) {
    // Stopping a bounce halfway leaves the line off its place. As the next one moves by a relative
    // amount, y is put back first, or the line would drift.
    stopTweens(*_line);
    _line->y = restingYOf(*_line);
    // The step is a whole number: from 100 to 200 it is 100 / 9 = 11, so the count shows 111, 122
    // and so on. onComplete then sets exactly 200. A gain below 9 has a step of 0 and appears only
    // at the end.
    tween(*_line, BOUNCE_SECONDS)
        .delay(BOUNCE_DELAY)
        .by(Property::Y, scaled(BOUNCE_DEPTH))
        .yoyo(NB_BOUNCE_TURNS)
        .onRepeat(*this,
                  [this, shown = from, step = (to - from) / NB_BOUNCE_TURNS]() mutable { showCount(shown += step); })
        .onComplete(*this, [this, to] { showCount(to); });
}

void TotalCoins::burstFrom(Node& target, Point offset) {
    const auto emitter =
        add<KlnEmitter>(std::vector{themedArt("FXCoin", {.scale = 1.25})}, target, EmitterOptions{.offset = offset});
    emitter->setProperties({.xVelocity = Range::around(scaled(3)),
                            .yVelocity = {scaled(-4), 0},
                            .angularVelocity = {},
                            .lifeTime = {15, 35},
                            .alpha = {1, 1},
                            .scale = {1, 1},
                            .xOffset = Range::around(scaled(50)),
                            .yOffset = Range::around(scaled(10))});
    emitter->yGravity = scaled(0.1);
    emitter->setBurst(NB_COINS_IN_BURST);
    // The count's position is read as each coin dies, since the line may have been laid out anew
    // by then. The coin is discarded once it arrives.
    emitter->particleDeadCB = [this](KlnParticle& coin) {
        tween(coin, HOMING_SECONDS).moveTo(centerOfElement(COUNT_ELEMENT)).onComplete(coin, [&coin] { discard(coin); });
    };
}

std::shared_ptr<TotalCoins> addCoinsOnPlate(Container& screen, double top) {
    // The plate goes in first to lie behind the counter, which is built with no gain and so leaves
    // the balance as it is.
    placeCentered(*addPicture(screen, "CoinsPlate"), top);
    auto counter = screen.add<TotalCoins>();
    placeCentered(*counter, top);
    return counter;
}

} // namespace game
