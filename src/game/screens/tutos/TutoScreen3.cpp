/*
 * Teaches the square on a fixed board where only the three marked tiles can be taken. Their
 * removal makes a square, which the map reports through startCombo4CB; showSquare() blinks a frame
 * around it, and fireSquare() then lets the map go on. After a delay the game is ended,
 * gotoResults() shows the rule, and finish() leaves for the map or the first level.
 */
#include "game/screens/tutos/TutoScreen3.h"

#include "game/Registry.h"
#include "game/hud/kit/Fades.h"
#include "game/hud/kit/Pictures.h"
#include "game/screens/Routes.h"
#include "kiln/core/Disposal.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

// Column first, then row: these are the three tiles of colour 3. Once they are gone, the 0s above
// columns 3 and 4 drop from row 0 to row 1, onto the 0s of row 2, and form the square below.
constexpr std::array<Cell, 3> MARKED_CELLS = {{{0, 1}, {3, 1}, {4, 1}}};
constexpr Cell SQUARE_TOP_LEFT = {3, 1};
constexpr Cell SQUARE_BOTTOM_RIGHT = {4, 2};
constexpr LessonText CONCLUSION = {TUTO_3_2, 600, 120};
constexpr LessonText RULE = {TUTO_3_3, 250, 360};

constexpr double HALF_BLINK_SECONDS = 0.5;
// Six halves of 0.5 seconds make three blinks in 3 seconds. An even number ends with the frame
// visible.
constexpr int NB_HALF_BLINKS = 6;
/// From the square's blast to the end of the board.
constexpr double AFTERMATH_SECONDS = 3.5;
constexpr double RULE_SECONDS = 3.5;
/// From the moment when the rule appears.
constexpr double END_DELAY = 4.5;
constexpr double OK_DELAY = 1.5;

const LessonOpening& opening() {
    static const LessonOpening OPENING = {
        .instruction = {TUTO_3_1, 220, 120},
        .colors = Grid<int>::fromRows({{2, 0, 2, 0, 0, 4}, {3, 4, 1, 3, 3, 2}, {1, 0, 4, 0, 0, 4}}),
        .boardTop = 370};
    return OPENING;
}

} // namespace

TutoScreen3::TutoScreen3() : TutoScreen(opening()) {}

void TutoScreen3::onAddedToStage() {
    TutoScreen::onAddedToStage();
    Playfield& field = _gameMap->field();
    _markers = field.add<Container>();
    // The markers lie over the tiles and would otherwise take their presses.
    _markers->setInteractive(false);
    for (const TilePtr& tile : field.tiles())
        tile->setInteractive(false);
    for (const Cell cell : MARKED_CELLS) {
        field.tileAt(cell)->setInteractive(true);
        addMarker("RedFrame", field.centerOf(cell));
    }
    _gameMap->startCombo4CB.connect(*this, [this](const Groups& squares) { showSquare(squares); });
}

NodePtr TutoScreen3::addMarker(std::string_view symbol, Point center) {
    NodePtr marker = addPicture(*_markers, symbol);
    centerOn(*marker, center);
    return marker;
}

void TutoScreen3::showSquare(const Groups& squares) {
    // Any square that a later refill happens to bring goes off without ceremony.
    _gameMap->startCombo4CB.disconnect(*this);
    fadeOut(*_instruction);
    _conclusion = addLessonText(CONCLUSION);

    discardChildren(*_markers);
    const Playfield& field = _gameMap->field();
    // The middle of two opposite cells is the middle of the square, at column 3.5 and row 1.5.
    const Point center = (field.centerOf(SQUARE_TOP_LEFT) + field.centerOf(SQUARE_BOTTOM_RIGHT)) * 0.5;
    tween(*addMarker("RedFrameBig", center), HALF_BLINK_SECONDS)
        .fadeTo(0)
        .yoyo(NB_HALF_BLINKS - 1)
        .onComplete(*this, [this, squares] { fireSquare(squares); });
}

void TutoScreen3::fireSquare(const Groups& squares) {
    discard(_markers);
    closeInput();
    _gameMap->resumeCombo4(squares);
    delayedCall(*this, AFTERMATH_SECONDS, [this] { _gameMap->setGameEnded(true); });
}

void TutoScreen3::onGameEnded() {
    fadeOut(*_conclusion);
    closeGame();
}

void TutoScreen3::gotoResults() {
    // The rule starts to fade at 3.5 seconds and finish() comes at 4.5, as the closing text takes
    // up much the same space.
    fadeOut(*addLessonText(RULE), RULE_SECONDS);
    delayedCall(*this, END_DELAY, [this] { finish(); });
}

void TutoScreen3::finish() {
    if (player().hasSeenTuto) {
        goToWorld();
        return;
    }
    recordLessonsSeen();
    addEnd(OK_DELAY, [] { goToLevel(0); });
}

} // namespace game
