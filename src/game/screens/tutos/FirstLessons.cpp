/*
 * Runs the first lessons from one table, where each entry holds the function that opens a lesson,
 * its opening and its conclusion. When the single move is made, the conclusion replaces the
 * instruction, the board fades, and goOn() opens the next entry or shows the end.
 */
#include "game/screens/tutos/FirstLessons.h"

#include "game/Registry.h"
#include "game/hud/kit/Fades.h"
#include "game/screens/Routes.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

/// From the move to the moment when the lesson starts to fade.
constexpr double LINGER_SECONDS = 2;
constexpr double OK_DELAY = 0.5;

struct Script {
    void (*open)();
    LessonOpening opening;
    /// Comes once the move has been made.
    LessonText conclusion;
};

/// Only yellow comes three times on these boards.
const std::vector<Script>& scripts() {
    constexpr auto rows = Grid<int>::fromRows;
    // Static, because TutoScreen keeps a reference to the opening for as long as it lives.
    static const std::vector<Script> SCRIPTS = {
        {.open = goTo<TutoScreen0>,
         .opening = {{TUTO_0_1, 300, 80}, rows({{4, 0, 2, 4}, {2, 4, 3, 0}}), 400},
         .conclusion = {TUTO_0_2, 550, 80}},
        {.open = goTo<TutoScreen1>,
         .opening = {{TUTO_1_1, 250, 120}, rows({{2, 3, 4, 4, 4, 2}}), 400},
         .conclusion = {TUTO_1_2, 470, 80}},
        {.open = goTo<TutoScreen2>,
         .opening = {{TUTO_2_1, 100, 120}, rows({{2}, {3}, {4}, {4}, {4}, {2}}), 220},
         .conclusion = {TUTO_2_2, 630, 80}},
    };
    return SCRIPTS;
}

} // namespace

// at() throws on a bad index, so the later lookups by _index can go unchecked.
FirstLesson::FirstLesson(std::size_t index) : TutoScreen(scripts().at(index).opening), _index(index) {}

void FirstLesson::restart() {
    scripts()[_index].open();
}

void FirstLesson::onMovesEnded() {
    closeInput();
    fadeOut(*_instruction);
    const NodePtr conclusion = addLessonText(scripts()[_index].conclusion);
    // Waits until the instruction has had its time to fade.
    fadeIn(*conclusion, FADE_SECONDS);

    delayedCall(*this, LINGER_SECONDS, [this, conclusion] {
        fadeOut(*conclusion);
        fadeOut(*_gameMap);
    });
    delayedCall(*this, LINGER_SECONDS + FADE_SECONDS, [this] { goOn(); });
}

void FirstLesson::goOn() {
    // With three scripts, indices 0 and 1 open the next one, and index 2 shows the end.
    if (_index + 1 < scripts().size())
        scripts()[_index + 1].open();
    else
        addEnd(OK_DELAY, leaveTheLessons);
}

void FirstLesson::leaveTheLessons() {
    // Tested before recordLessonsSeen(), which sets this very flag.
    if (player().hasSeenTuto) {
        goToWorld();
        return;
    }
    recordLessonsSeen();
    goToLevel(0);
}

} // namespace game
