/*
 * Draws a card as two containers, a face and a back, and turns it over by rotating both together.
 * The back stays half a turn ahead of the face at rest, so each is the right way round when it
 * shows. The face's angle alone decides which side is visible, and `showUpperSide` applies that at
 * each update of the face's tween.
 */
#include "game/hud/rewards/DailyRewardCard.h"

#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Texts.h"
#include "kiln/core/Callbacks.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

/// Everything is drawn this much too large and shown smaller, so that a card stays sharp when it is held up.
constexpr double OVERSIZE = 2;
constexpr double PACK_CENTER_Y = -9;
constexpr double LABEL_CENTER_Y = 40;
constexpr double LABEL_SIZE = 20;
constexpr int MAX_QUANTITY_WITH_PLUS = 10;

constexpr double HALF_TURN = 180;
// The face turns between 0 and -180, so the sides swap next to the middle of the turn: at -88 the
// face still shows, at -90 the back does.
constexpr double EDGE_ON = -89;

std::shared_ptr<Picture> addLayer(Container& side, std::string_view symbol, double centerY = 0) {
    auto picture = addPicture(side, symbol, {}, {.scale = OVERSIZE});
    picture->setScale(1 / OVERSIZE);
    centerOn(*picture, scaled({0, centerY}));
    return picture;
}

} // namespace

DailyRewardCard::DailyRewardCard(const Reward& reward)
    : _reward(reward), _backPicture(addLayer(*_back, "BgDailyRewardCardBack")) {
    drawFace();
    _back->rotationY = HALF_TURN;
    showUpperSide();
    setInteractive(false);
}

void DailyRewardCard::drawFace() {
    addLayer(*_face, "BgDailyRewardCardFront");
    addLayer(*_face, _reward.packArt(), PACK_CENTER_Y);
    // A quantity of 10 reads "+10", one of 50 just "50".
    const std::string sign = itemQty() <= MAX_QUANTITY_WITH_PLUS ? "+" : "";
    const auto label =
        addText(*_face, sign + std::to_string(itemQty()), {.size = LABEL_SIZE * OVERSIZE, .color = WHITE});
    label->setScale(1 / OVERSIZE);
    // Centres the drawn glyphs, not the text box. The ink bounds are in the label's own oversized
    // units, hence the factor: an ink centre at 30 moves the label by 15.
    label->setPosition(scaled({0, LABEL_CENTER_Y}) - label->inkBounds().center() * label->scaleX);
}

void DailyRewardCard::flipSelf(double delay, std::function<void(DailyRewardCard&)> cbComplete, double duration) {
    // From face up, the face goes from 0 to -180 and the back from 180 to 0; from face down, both
    // go the other way. The side is read now, not after the delay, so a second call before the
    // card has passed its edge aims at the same side again.
    const double faceAngle = isFaceDown() ? 0 : -HALF_TURN;
    tween(*_back, FLIP_SECONDS).delay(delay).ease(ease::strongInOut).to(Property::RotationY, faceAngle + HALF_TURN);
    tween(*_face, duration)
        .delay(delay)
        .ease(ease::strongInOut)
        .to(Property::RotationY, faceAngle)
        .onUpdate(*this, [this](double) { showUpperSide(); })
        .onComplete(*this, [this, cbComplete = std::move(cbComplete)] { callIfSet(cbComplete, std::ref(*this)); });
}

bool DailyRewardCard::isFaceDown() const {
    return _face->rotationY < EDGE_ON;
}

void DailyRewardCard::showUpperSide() {
    _back->isVisible = isFaceDown();
    _face->isVisible = !_back->isVisible;
}

} // namespace game
