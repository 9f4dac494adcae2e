/*
 * Listens for the board's first combo, then moves the opening in the veil and the text box over to
 * the deck, and after one second starts to hand the level back.
 */
#include "game/screens/tutos/overlays/TutoComboInGame.h"

#include "platform/time/Tween.h"

namespace game {
namespace {

/// Leaves a margin over the deck's title.
constexpr double DECK_HOLE_RISE = 5;
constexpr TextBox::Delays PRAISE_DELAYS = {.box = 0.4, .text = 0.5};
constexpr double PRAISE_SECONDS = 1;
constexpr double FADE_OUT_DELAY = 1.5;
constexpr double FADE_OUT_SECONDS = 0.5;

} // namespace

TutoComboInGame::TutoComboInGame(LevelScreen& level)
    : MoveOverlay(level, Locale::text(TUTO_COMBO_INGAME_0)),
      _deckHole(Hole("MaskDeckSquare").at(level.deckView()->position() - scaled({0, DECK_HOLE_RISE}))) {
    board().comboCB.connect(*this, [this] { onCombo(); });
}

void TutoComboInGame::onCombo() {
    // Disconnected at once, or a second combo within that second would run the sequence again and
    // schedule another hand-over.
    board().comboCB.disconnect(*this);
    stopWaiting();
    veil().uncover({_deckHole}, boardBand());
    textBox().y = _deckHole.area.y;
    keepTextClearOf(_deckHole.area);
    textBox().say(Locale::text(TUTO_COMBO_INGAME_1), PRAISE_DELAYS);
    delayedCall(*this, PRAISE_SECONDS, [this] { onEndCombo(); });
}

void TutoComboInGame::onEndCombo() {
    veil().setInteractive(true);
    handBack(FADE_OUT_DELAY, FADE_OUT_SECONDS);
}

} // namespace game
