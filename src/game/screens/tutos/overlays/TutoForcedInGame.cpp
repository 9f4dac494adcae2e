/*
 * Waits for the outcome of the guided move: the plain-move signal on a pattern level, the held
 * squares on any other. Both paths meet in `comment`, which fades the veil out, blinks a frame
 * over the result and then hands the level back. The lesson's number selects the frame, the texts
 * and whether the conclusion adds an arrow.
 */
#include "game/screens/tutos/overlays/TutoForcedInGame.h"

#include "game/hud/kit/Fades.h"
#include "game/hud/kit/Pictures.h"
#include "kiln/core/Callbacks.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

struct Variant {
    /// The top right of the square, or where the tile lands.
    Cell frameCell;
    const char* frameArt;
    double frameScale = 1;
    bool endsWithArrow = false;
};

/// By the lesson's number.
constexpr std::array<Variant, 3> VARIANTS = {{
    {.frameCell = {2, 2}, .frameArt = "GreenFrameBig"},
    {.frameCell = {1, 4}, .frameArt = "YellowFrameBig"},
    {.frameCell = {0, 4}, .frameArt = "YellowFrameBig", .frameScale = 0.66, .endsWithArrow = true},
}};

// The values are part of the text keys, so the order matters: the comment of lesson 1 is
// "TUTO_FORCED_1_TEXT_1".
enum class Line { Invitation, Comment, HandBack };

/// From the middle of a square's top right tile to its own.
constexpr Point SQUARE_OFFSET = {-35, 34};

constexpr double BLINK_SECONDS = 0.5;
constexpr int NB_HALF_BLINKS = 6;
constexpr TextBox::Delays COMMENT_DELAYS = {.box = 0.4, .text = 0.4};
constexpr TextBox::Delays HAND_BACK_DELAYS = {.box = 1, .text = 1};
constexpr double FADE_OUT_DELAY = 3.5;
constexpr double FADE_OUT_SECONDS = 1;

const std::string& textOf(const Lesson& lesson, Line line) {
    return Locale::text("TUTO_FORCED_" + std::to_string(lesson.number) + "_TEXT_" +
                        std::to_string(static_cast<int>(line)));
}

} // namespace

TutoForcedInGame::TutoForcedInGame(LevelScreen& level)
    : MoveOverlay(level, textOf(level.missionVO().lesson, Line::Invitation)) {
    if (level.pattern())
        board().noComboCB.connect(*this, [this] { noComboCB(); });
    else
        board().startCombo4CB.connect(*this, [this](const Groups& squares) { startCombo4CB(squares); });
}

void TutoForcedInGame::startCombo4CB(const Groups& squares) {
    // With this listener gone, later squares are no longer held on its account. The groups are
    // captured by value, because the board's own list is gone by the time the blinking ends.
    board().startCombo4CB.disconnect(*this);
    comment(SQUARE_OFFSET, [this, squares] { board().resumeCombo4(squares); });
}

void TutoForcedInGame::noComboCB() {
    board().noComboCB.disconnect(*this);
    comment({});
}

void TutoForcedInGame::comment(Point frameOffset, std::function<void()> onEnd) {
    stopWaiting();
    stopTweens(veil());
    fadeOut(veil());

    // `at` throws for a lesson number beyond the table, here above 2.
    const Variant& variant = VARIANTS.at(lesson().number);
    Picture& frame =
        *add<Picture>(KlnSwf::getBmpAtFrame(variant.frameArt, 1, {.scale = variant.frameScale * board().scaleX}));
    centerOn(frame, centerOf(variant.frameCell) + scaled(frameOffset) * board().scaleX);
    keepTextClearOf(frame.bounds());
    textBox().say(textOf(lesson(), Line::Comment), COMMENT_DELAYS);

    // Six passes of 0.5 s make 3 s, and the last one fades the frame back in, so it has to be
    // hidden explicitly. The held squares are let go only then.
    tween(frame, BLINK_SECONDS)
        .fadeTo(0)
        .yoyo(NB_HALF_BLINKS - 1)
        .onComplete(*this, [this, &frame, onEnd = std::move(onEnd)] {
            frame.isVisible = false;
            textBox().say(textOf(lesson(), Line::HandBack), HAND_BACK_DELAYS);
            handBack(FADE_OUT_DELAY, FADE_OUT_SECONDS);
            callIfSet(onEnd);
        });
}

void TutoForcedInGame::conclusion() {
    if (VARIANTS.at(lesson().number).endsWithArrow)
        level().addArrowHelp();
    MoveOverlay::conclusion();
}

} // namespace game
