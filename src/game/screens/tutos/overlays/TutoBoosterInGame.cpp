/*
 * Walks the player through one use of a booster, in the order Arming, Aiming, Firing, Praising.
 * The veil takes the presses, and onClickLayer() uses the current step to decide what each one
 * does. Firing also moves on by itself after a delay.
 */
#include "game/screens/tutos/overlays/TutoBoosterInGame.h"

#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/utils/KlnU.h"
#include "platform/time/Tween.h"

#include <utility>

namespace game {
namespace {

constexpr int NB_GIFTS = 3;
constexpr double FIRING_SECONDS = 2;
constexpr double THROB_GROWTH = 0.2;
constexpr double THROB_SECONDS = 0.4;
constexpr TextBox::Delays AIMING_DELAYS = {.box = 0.4, .text = 0.5};
constexpr TextBox::Delays PRAISE_DELAYS = {.box = 0.4, .text = 0.3};

const std::string& instruction(BoosterType type, int number) {
    // Type index 2 and number 1 give the key TUTO_BOOSTER_2_1.
    return Locale::text("TUTO_BOOSTER_" + std::to_string(indexOf(type)) + "_" + std::to_string(number));
}

Hole holeOver(const Booster& booster) {
    const Hole hole("BoosterTranspMask");
    // Centred on the button and resting on the bottom of the stage: a hole of 120 over a button of
    // 100 starts 10 to its left.
    return hole.at({booster.parent()->x + booster.x - (hole.area.width - booster.button().width()) / 2,
                    KlnCore::stage->stageHeight() - hole.area.height});
}

/// A still frame gets lost among swollen tiles, above all those of the themes that outline them.
void throb(Node& frame) {
    // Scaling grows the frame from its origin, so it also moves back to keep its centre still: a
    // centre at 50 shifts by 10.
    tween(frame, THROB_SECONDS)
        .scaleTo(1 + THROB_GROWTH)
        .moveBy(frame.localBounds().center() * -THROB_GROWTH)
        .yoyo(Tween::FOREVER);
}

} // namespace

TutoBoosterInGame::TutoBoosterInGame(LevelScreen& level)
    : LevelOverlay(level), _booster(level.boosters()->booster(lesson().booster)), _boosterHole(holeOver(_booster)) {
    // Lends one booster for the lesson. A negative quantity counts as none, so -1 becomes 1 and 2
    // becomes 3.
    _booster.setQuantity(KlnU::addCapped(std::max(_booster.quantity(), 0), 1));
    keepTextOffBoard(/*mayCoverBoosters=*/false);
    pointAt({_boosterHole}, instruction(_booster.type(), 1));
    veil().setInteractive(true);
    veil().on(EventType::PointerDown, *this, [this](const Event& event) { onClickLayer(event.position); });
}

void TutoBoosterInGame::onClickLayer(Point position) {
    // The order of the tests matters: praise closes on a press anywhere, while the other steps
    // ignore presses on the covered part.
    if (_step == Step::Praising)
        discard(*this);
    else if (!veil().isOpenAt(position))
        return;
    else if (_step == Step::Arming)
        arm();
    else if (_step == Step::Firing)
        praise();
    else if (targets().front().contains(stageToLocal(position)))
        fire();
}

void TutoBoosterInGame::arm() {
    _step = Step::Aiming;
    // The veil took the press, so the click is passed on to the button.
    _booster.button().dispatch(EventType::Click);
    veil().uncover({}, boardBand());
    _redFrame = addPicture(*this, "RedFrame", {}, {.scale = board().scaleX});
    centerOn(*_redFrame, centerOf(lesson().targets().front()));
    // Measured before the throbbing starts, so the target keeps the size of the still frame.
    setTargets({_redFrame->bounds()});
    keepTextClearOf(_redFrame->bounds());
    throb(*_redFrame);
    textBox().say(instruction(_booster.type(), 2), AIMING_DELAYS);
}

void TutoBoosterInGame::fire() {
    _step = Step::Firing;
    discard(_redFrame);
    setTargets({});
    // The cell may be empty; the praise follows all the same.
    if (Tile* tile = board().tileAt(lesson().targets().front()))
        tile->dispatch(EventType::PointerOver);
    delayedCall(*this, FIRING_SECONDS, [this] { praise(); });
}

void TutoBoosterInGame::praise() {
    _step = Step::Praising;
    // Drops the call still pending from fire() when a press came first, so that the praise and the
    // gift come once.
    stopTweens(*this);
    // Sets the flag and yields its old value: false brings the gift, true only the other text.
    const bool isFirstTime = !std::exchange(player().hasSeenTutoBooster(_booster.type()), true);
    // One save holds both the gift and the fact that it was made.
    if (isFirstTime)
        _booster.setQuantity(KlnU::addCapped(_booster.quantity(), NB_GIFTS));
    veil().uncover({_boosterHole});
    keepTextClearOf(_boosterHole.area);
    textBox().say(Locale::text(isFirstTime ? TUTO_BOOSTER_GIFT : TUTO_BOOSTER_GIVEN), PRAISE_DELAYS);
}

} // namespace game
