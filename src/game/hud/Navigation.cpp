/*
 * Builds the bar's buttons and draws attention to the gift once it can be taken. A one-second
 * timer asks isGiftReady; the first yes stops the timer, puts a badge on the button and schedules
 * the sparkles. Pressing the gift button ends that show before its action runs.
 */
#include "game/hud/Navigation.h"

#include "game/Registry.h"
#include "game/hud/kit/NewBadge.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Sparkles.h"
#include "game/meta/GiftTimer.h"
#include "kiln/core/Callbacks.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double BUTTON_SCALE = 0.568;
constexpr double BUTTON_Y = 15;
constexpr double SHADOW_OVERHANG = 4;
constexpr double SPARKLES_DELAY = 0.5;
constexpr int FRAMES_PER_SPARKLE = 3;

} // namespace

Navigation::Navigation(const NavigationActions& actions)
    : _nbSlots(player().hasHitChronoGameModes ? 4 : 2),
      _barWidth(addPicture(*this, player().hasHitChronoGameModes ? "BGNavBig" : "BGNavSmall")->width()) {
    _giftButton = addSlot("BtnReward", 0, [this, openGift = actions.onGiftCB] {
        // Covers a press within the half second before the sparkles appear: the pending call is
        // dropped, and _sparkles is still null.
        stopTweens(*this);
        if (_sparkles)
            stopSpawning(*_sparkles);
        callIfSet(openGift);
    });
    addSlot("BtnCombo", _nbSlots - 1, actions.onShopCB);
    if (player().hasHitChronoGameModes) {
        addSlot("BtnMoves", 1, actions.onMovesCB);
        addSlot("BtnChrono", 2, actions.onTimeCB);
    }

    // Asking the wall clock each second stays right through a sleep of the machine, which counting ticks would not.
    _giftTimer.ticked.connect(*this, [this] { advertiseGiftIfReady(); });
    _giftTimer.start(1000);
    // The first tick comes a second late, so a gift that is ready already is advertised here.
    advertiseGiftIfReady();
}

ButtonPtr Navigation::addSlot(std::string_view symbol, int slot, std::function<void()> action) {
    ButtonPtr button = makeButton(symbol, {.scale = BUTTON_SCALE});
    const Point position = {inUnits(spreadX(slot, _nbSlots, button->width(), _barWidth)), BUTTON_Y};
    // Added before the button, so that the shadow lies beneath it.
    addPicture(*this, "ShadowBtnSmall", position - Point{SHADOW_OVERHANG, 0}, {.scale = BUTTON_SCALE});
    return addButton(*this, std::move(button), position, "sndUIBtnClick", std::move(action));
}

void Navigation::advertiseGiftIfReady() {
    if (!isGiftReady())
        return;
    // Without this, each later tick would add another badge and another emitter.
    _giftTimer.stop();
    addNewBadge(*_giftButton, BUTTON_SCALE);
    delayedCall(*this, SPARKLES_DELAY, [this] { addSparkles(); });
}

void Navigation::addSparkles() {
    _sparkles = addChild(makeSparkles(themedArt("FXStarYellow"), *_giftButton, _giftButton->localBounds()));
    _sparkles->frequency = FRAMES_PER_SPARKLE;
}

void Navigation::dispose() {
    _giftTimer.stop();
    Widget::dispose();
}

} // namespace game
