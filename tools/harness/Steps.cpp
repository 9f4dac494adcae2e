/*
 * Drives a headless game with the pointer and steps frames until what is expected shows. Strokes
 * and moves let no time pass, so the waiting is done separately: walkThroughLessons() waits for
 * each lesson's screen before making its move.
 */
#include "harness/Steps.h"

#include "harness/Buttons.h"
#include "harness/PlaySurvey.h"
#include "platform/core/Strings.h"

namespace harness {
namespace {

constexpr double FIRST_SCREEN_SECONDS = 0.25;

} // namespace

void waitForTheFirstScreen(HeadlessGame& app) {
    app.wait(FIRST_SCREEN_SECONDS + SWITCH_SECONDS);
}

void waitUntil(HeadlessGame& app, const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before each step, so one that already holds costs no frame. The
    // limit counts frames stepped, not time on the clock.
    for (int nbFrames = 0; !condition(); ++nbFrames) {
        if (nbFrames > maxSeconds * platform::FRAMES_PER_SECOND)
            throw std::runtime_error("Still waiting on " + screenName() + ", which shows \"" +
                                     platform::join(visibleTexts(), "\", \"") + "\"");
        app.runtime().step();
    }
}

void waitForScreen(HeadlessGame& app, const std::string& className) {
    waitUntil(app, [&] { return screenName() == className; });
    // The name matches as soon as the screen is the current one, so its fade still has to run.
    app.wait(SWITCH_SECONDS);
}

void slide(HeadlessGame& app, platform::Point from, platform::Point to) {
    platform::Pointer& pointer = app.runtime().pointer();
    pointer.press(from);
    pointer.move(to);
    pointer.release();
}

void playMove(HeadlessGame& app, const game::Triple& triple) {
    // A play screen must be current for all three taps, as the board is looked up anew for each.
    for (const game::Cell cell : triple)
        app.tap(centerOnStage(playScreen()->gameMap(), cell));
}

void walkThroughLessons(HeadlessGame& app) {
    waitForScreen(app, "TutoScreen0");
    playMove(app, {{{0, 0}, {3, 0}, {1, 1}}});
    waitForScreen(app, "TutoScreen1");
    playMove(app, {{{2, 0}, {3, 0}, {4, 0}}});
    waitForScreen(app, "TutoScreen2");
    const game::GameMap& board = playScreen()->gameMap();
    slide(app, centerOnStage(board, {0, 2}), centerOnStage(board, {0, 4}));
    // The position can be asked for only once the button is there.
    waitUntil(app, [] { return !buttonsNamed("BtnOK").empty(); });
    app.tap(positionOfButton("BtnOK"));
}

} // namespace harness
