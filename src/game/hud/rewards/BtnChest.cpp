/*
 * Takes a reward chest from its waiting plate to a gold button, through the opening, and back.
 * After the tap each step starts the next as it ends: squash, stretch, flight, cards, then the
 * claim button once the last card has arrived. The claim credits and saves the rewards at once,
 * while their pay-out is still played for two seconds before the clean-up. The state is Waiting
 * again from the claim on, so a new button can appear during that pay-out, and both the tap and
 * the clean-up allow for it.
 */
#include "game/hud/rewards/BtnChest.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/DorvPopup.h"
#include "game/hud/rewards/ChestCards.h"
#include "kiln/core/Callbacks.h"
#include "platform/scene/Shape.h"
#include "platform/time/Tween.h"

#include <utility>

namespace game {
namespace {

constexpr Rgb BLACK = 0x000000;
const TextStyle DESCRIPTION_STYLE = {.size = 12, .color = WHITE, .width = 90, .height = 30};
const TextStyle TAP_STYLE = {.size = 14, .color = BLACK, .width = 82, .height = 44};
const TextStyle CLAIM_STYLE = {.size = 16, .color = BLACK, .width = 126, .height = 44};
constexpr double CLAIM_LABEL_LIFT = 4;
constexpr double GOLD_BUTTON_SCALE = 1.25;
constexpr int GOLD_BUTTON_PRESS = 6;

/// In pixels.
constexpr double DIMMING_MARGIN = 20;
constexpr double ART_SCALE = 0.2;
constexpr double OPEN_SCALE = 2;
constexpr double HALO_START_SCALE = 0.2;
constexpr double HALO_END_SCALE = 0.01;

/// A pose of the closed chest, as it gathers itself to jump.
struct Pose {
    double seconds;
    // Added to the chest's y, in reference units; a negative value lifts it. The scale, in
    // contrast, is the one to reach.
    double sink;
    Point scale;
};
constexpr Pose SQUASHED = {0.8, 5, {1.1, 0.8}};
// Its -5 undoes the 5 of the squash, so the flight starts from the height where the chest stood.
constexpr Pose STRETCHED = {0.1, -5, {0.9, 1.2}};

// From the chest's top.
constexpr double FLIGHT_TOP_Y = -60;
constexpr double OPEN_CHEST_Y = 100;
constexpr double FAN_Y = 300;
constexpr double CLAIM_Y = 500;

constexpr double FLIGHT_SECONDS = 0.6;
constexpr double HALO_IN_SECONDS = 0.9;
constexpr double HALO_OUT_SECONDS = 0.2;
constexpr double RETURN_SECONDS = 0.3;
constexpr double PAY_OUT_SECONDS = 2;

/// The same in every theme, so that its black label always reads.
ButtonPtr makeGoldButton() {
    const auto art = [](int frame) { return KlnSwf::getBmpAtFrame("BtnMedGold", frame, {.scale = GOLD_BUTTON_SCALE}); };
    auto button = std::make_shared<KlnButton>(art(1), art(2));
    button->setOffsets(0, GOLD_BUTTON_PRESS);
    return button;
}

Tween& tweenTo(Node& chest, const Pose& pose) {
    return tween(chest, pose.seconds)
        .by(Property::Y, scaled(pose.sink))
        .to(Property::ScaleX, pose.scale.x)
        .to(Property::ScaleY, pose.scale.y);
}

} // namespace

// The plate and the progress are already children here, through their member initialisers, so the
// picture added last stands in front of both.
BtnChest::BtnChest(const ChestDesign& design, ChestActions actions) : _design(design), _actions(std::move(actions)) {
    addPicture(*_plate, "BGChest");
    _description = addText(*_plate, Locale::text(design.description), DESCRIPTION_STYLE, design.descriptionPosition);
    addChestPicture();
}

Point BtnChest::center() const {
    return position() + _plate->bounds().center();
}

void BtnChest::addChestPicture() {
    _chest = add<Container>();
    _chest->setInteractive(false);
    _chest->setPosition(scaled(_design.pictureCenter));
    const std::string symbol = std::string(_design.art) + (Skin::theme().isPixelArt ? "PA" : "");
    _closedPicture = addCenteredSprite(*_chest, KlnSwf::getBmpAtFrame(symbol, 1, {.scale = ART_SCALE}), {});
    // Drawn at the size that it grows to, or it would blur.
    _openPicture = addCenteredSprite(*_chest, KlnSwf::getBmpAtFrame(symbol, 2, {.scale = ART_SCALE * OPEN_SCALE}), {});
    // Drawn at 0.2 * 2 = 0.4 and shown at half, it is as large as the closed picture. When the
    // flight scales the chest to 2, it is seen at the size it was drawn.
    _openPicture->setScale(1 / OPEN_SCALE);
    showOpen(false);
}

void BtnChest::showOpen(bool isOpen) {
    _openPicture->isVisible = isOpen;
    _closedPicture->isVisible = !isOpen;
}

// In the chest's own space, so the result depends on where the chest stands.
double BtnChest::stageCenterX() const {
    return stageToLocal(Rect::fromSize(KlnCore::stage->size()).center()).x;
}

void BtnChest::changeToButton() {
    // A second call would otherwise add another button, or break into an opening that is under
    // way.
    if (_state != State::Waiting)
        return;
    _state = State::Ready;
    _plate->isVisible = false;
    _btnOpen = makeGoldButton();
    const Point textPosition = _design.tapTextPosition;
    _btnOpen->addText(Locale::text(TAP_TO_OPEN), KlnButton::BOTH, TAP_STYLE.options(),
                      {.centered = false, .xOffset = textPosition.x, .yOffset = textPosition.y});
    addButton(*this, _btnOpen, {}, [this] { openChest(); });
    // Added again to come in front of the new button. The picture is not interactive, so the taps
    // are left to the button.
    addChild(_chest);
}

void BtnChest::openChest() {
    // A chest that is ready again at once can be tapped while it is still paying out.
    if (_cards)
        rewardsCollected();
    _state = State::Open;
    discard(_btnOpen);
    _plate->isVisible = _progress->isVisible = false;
    dimStage();
    // Brings the chest in front of the dimming, which has just been added over it.
    addChild(_chest);
    callIfSet(_actions.hideAllHud, this);
    tweenTo(*_chest, SQUASHED).onComplete(*this, [this] {
        tweenTo(*_chest, STRETCHED).onComplete(*this, [this] { flyToMiddle(); });
    });
}

void BtnChest::dimStage() {
    const auto dimming = add<Shape>();
    // With a margin, since the screen still slides if it is fading in.
    dimming->fillRect(Rect::fromSize(KlnCore::stage->size()).inflated(DIMMING_MARGIN), DARK_TINT);
    // The rectangle is measured from the stage's corner, so the shape is placed where that corner
    // lies in the chest's space.
    dimming->setPosition(stageToLocal({}));
    _dimming = dimming;
}

void BtnChest::flyToMiddle() {
    showOpen(true);
    // The bend is given from the screen's left edge, so the chest's own x is taken off: a bend at
    // 260 for a chest at 200 lies at 60 in its space, at scale 1.
    tween(*_chest, FLIGHT_SECONDS)
        .ease(ease::linear)
        .scaleTo(OPEN_SCALE)
        .curveTo({scaled(_design.xBezierTop) - x, scaled(FLIGHT_TOP_Y)}, {stageCenterX(), scaled(OPEN_CHEST_Y)})
        .onComplete(*this, [this] { dealCards(); });
}

void BtnChest::dealCards() {
    // Comes before the cards are added, because it brings the chest to the front and would
    // otherwise put it over them.
    showHalo();
    // Kept until the claim, so that creditRewards() pays exactly what the cards show.
    _rewards = drawChestRewards(_design.minCoins, _design.maxCoins);
    _cards = add<ChestCards>(_rewards, _chest->position(), Point{stageCenterX(), scaled(FAN_Y)});
    _cards->lastCardArrived.connect(*this, [this] { offerClaim(); });
}

void BtnChest::showHalo() {
    _halo = addCenteredSprite(*this, themedArt("WhiteCircle"), _chest->position());
    _halo->setScale(HALO_START_SCALE);
    tween(*_halo, HALO_IN_SECONDS).ease(ease::elasticOut).scaleTo(1);
    addChild(_chest);
}

void BtnChest::offerClaim() {
    _btnClaim = makeGoldButton();
    _btnClaim->addText(Locale::text(CLAIM_REWARDS), KlnButton::BOTH, CLAIM_STYLE.options(),
                       {.yOffset = -CLAIM_LABEL_LIFT});
    addButton(*this, _btnClaim, {0, CLAIM_Y}, [this] { onCollectRewards(); });
    centerOnX(*_btnClaim, stageCenterX());
}

void BtnChest::onCollectRewards() {
    discard(_btnClaim);
    // Set before creditRewards(), as recordClaim() may find the chest ready once more, and
    // changeToButton() acts only on a waiting chest.
    _state = State::Waiting;
    // First, so that the tray starts from the counts without the rewards.
    if (!_tray && std::ranges::any_of(_rewards, [](const Reward& reward) { return reward.booster().has_value(); }))
        addChildAt(_tray = std::make_shared<BoosterTray>(), 0);
    creditRewards();
    _cards->payOut(_tray.get());
    putChestBack();
    // Tied to the dimming, which the clean-up discards. If openChest() cleans up early, this call
    // goes too; otherwise it would run again with no cards, or in the middle of the next opening.
    delayedCall(*_dimming, PAY_OUT_SECONDS, [this] { rewardsCollected(); });
}

// Nothing in here may save before the end: a game killed in between would keep the rewards and the chest too.
void BtnChest::creditRewards() {
    for (const Reward& reward : _rewards)
        reward.credit();
    recordClaim();
    saveProfile();
    callIfSet(_actions.updateBtnCoins);
}

void BtnChest::putChestBack() {
    tween(*_halo, HALO_OUT_SECONDS).ease(ease::elasticOut).scaleTo(HALO_END_SCALE).fadeTo(0);
    showOpen(false);
    // The way back is not seen: it takes 0.3 seconds, and rewardsCollected() shows the picture
    // again later.
    _chest->isVisible = false;
    tween(*_chest, RETURN_SECONDS).scaleTo(1).moveTo(scaled(_design.returnPoint));
}

void BtnChest::rewardsCollected() {
    discard(_dimming);
    discard(_halo);
    // Cleared at once, so that openChest() no longer sees a pay-out under way. The cards stay on
    // as a child until they have turned away and discard themselves.
    std::exchange(_cards, nullptr)->turnAway();
    if (_tray)
        _tray->lower();
    callIfSet(_actions.showAllHud);
    // If the chest became ready during the pay-out, the button has taken the plate's place and the
    // plate stays hidden.
    _plate->isVisible = _state == State::Waiting;
    _progress->isVisible = _chest->isVisible = true;
}

} // namespace game
