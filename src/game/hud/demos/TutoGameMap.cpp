/*
 * Plays a script on a real board in an endless loop. The constructor sets up a clipped window, the
 * board and the text, then calls play, which rebuilds the board, schedules the taps and a closing
 * fade, and is called again when that fade ends. Taps and fade all hang on this node, so stop
 * cancels them together.
 */
#include "game/hud/demos/TutoGameMap.h"

#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Texts.h"
#include "platform/time/Tween.h"

#include <algorithm>

namespace game {
namespace {

constexpr double TEXT_SIZE = 20;
constexpr double TEXT_WIDTH = 350;
constexpr double LINE_HEIGHT = 26;

constexpr double TAP_SECONDS = 1;
/// From the last tap to the fade.
constexpr double REST_SECONDS = 2;
constexpr double FADE_SECONDS = 1;

void addInstruction(Container& parent, const std::string& text, const DemoScript::Layout& layout) {
    // Without a set number, the line breaks decide: one break makes 2 lines, 52 units high, and a
    // middle at 96 puts the top at 70.
    const auto nbLines = layout.nbTextLines > 0 ? layout.nbTextLines : std::ranges::count(text, '\n') + 1;
    const double height = LINE_HEIGHT * static_cast<double>(nbLines);
    addText(parent, text, {.size = TEXT_SIZE, .width = TEXT_WIDTH, .height = height, .isFramed = true},
            {-TEXT_WIDTH / 2, layout.textMiddle - height / 2});
}

} // namespace

TutoGameMap::TutoGameMap(DemoScript script) : _script(std::move(script)) {
    setInteractive(false);
    const DemoScript::Layout& layout = _script.layout;
    const auto window = add<Container>();
    window->clipRect = Matrix::scaling(KlnCore::scale, KlnCore::scale).applyToRect(layout.window);
    // The base is private, so the conversion to BoardHost has to be made here, inside the class.
    _board = window->add<GameMap>(static_cast<BoardHost&>(*this), BoardOptions{.countsForSession = false});
    _board->setScale(layout.boardScale);
    _board->nextForcedColors = _script.refillColors;
    addInstruction(*this, Locale::text(_script.text), layout);
    play();
}

void TutoGameMap::play() {
    // Clears what is left of an earlier run, or two sets of taps would hit the same board.
    stop();
    alpha = 1;
    buildBoard();
    double time = 0;
    // The script must name cells that hold a tile when their turn comes, as the result of tileAt
    // is used unchecked.
    for (const Cell cell : _script.taps)
        delayedCall(*this, time += TAP_SECONDS, [this, cell] { _board->tapTile(*_board->tileAt(cell)); });
    // Three taps fall at 1, 2 and 3 seconds; the fade then starts at 5, ends at 6 and starts the
    // next round.
    tween(*this, FADE_SECONDS).delay(time + REST_SECONDS).fadeTo(0).onComplete(*this, [this] { play(); });
}

void TutoGameMap::stop() {
    stopTweens(*this);
}

void TutoGameMap::buildBoard() {
    _board->startMatchThree({.nbRows = _script.colors.nbRows(),
                             .nbCols = _script.colors.nbCols(),
                             .specialGrid = _script.cellCodes,
                             .forcedColors = _script.colors,
                             .fallOnStartUp = true});
    if (Node* frame = _board->bmpTopTiles())
        frame->isVisible = false;

    const Playfield& field = _board->field();
    // Halfway between the first and last columns, in the board's own units, hence the scale below.
    // With centres at 30 and 150 the middle is 90, and at a scale of 0.75 the board goes to x
    // -67.5.
    const double middle = (field.centerOf({0, 0}).x + field.centerOf({_script.colors.nbCols() - 1, 0}).x) / 2;
    _board->setPosition({-middle * _board->scaleX, scaled(_script.layout.boardTop)});
}

} // namespace game
