/*
 * Sets up a lesson's stage: hidden counters, a board with forced colours and a layer of captions.
 * The counter allows one move and then calls onMovesEnded(), from where the derived lesson takes
 * over with closeInput(), addLessonText() and addEnd().
 */
#include "game/screens/tutos/TutoScreen.h"

#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/kit/Fades.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/kit/Texts.h"
#include "game/screens/Routes.h"

namespace game {
namespace {

constexpr LessonText END_TEXT = {TUTO_END, 200, 360};
constexpr Point OK_POSITION = {210, 500};

/// In pixels. It keeps a lesson in the middle of a tall stage.
double topMargin() {
    // A stage of 960 pixels with a reference height of 800 pixels leaves a margin of 80.
    return (KlnCore::stage->stageHeight() - scaled(KlnCore::hRef)) / 2;
}

} // namespace

void TutoScreen::onAddedToStage() {
    // The order matters: the board needs the counters, the captions must lie above the board, and
    // the instruction goes into the captions.
    addHiddenHud();
    addBoard();
    _captions = add<Container>();
    _captions->y = topMargin();
    _instruction = addLessonText(_opening.instruction);
}

/// The board still reports to these, and the counter is what tells that the move has been made.
void TutoScreen::addHiddenHud() {
    addMultiplier();
    _score = add<Score>();
    _moves = add<Moves>(1, [this] { onMovesEnded(); });
    _score->isVisible = _moves->isVisible = false;
}

void TutoScreen::addBoard() {
    const int nbCols = _opening.colors.nbCols();
    const int nbRows = _opening.colors.nbRows();
    _gameMap = add<GameMap>(*this);
    _gameMap->startMatchThree({.nbRows = nbRows,
                               .nbCols = nbCols,
                               .specialGrid = {nbCols, nbRows, cellCode::PLAIN},
                               .forcedColors = _opening.colors});
    centerGameMap(topMargin() + scaled(_opening.boardTop) + _gameMap->bounds().y);
}

void TutoScreen::closeInput() {
    // The board stays visible and goes on moving; only its children stop getting the pointer.
    _gameMap->gameSprite().arePointerChildrenEnabled = false;
}

NodePtr TutoScreen::addLessonText(const LessonText& text) {
    return addPlatedText(*_captions, Locale::text(text.key),
                         {.size = sentenceTextSize(), .width = 1.0 * KlnCore::wRef, .height = text.height},
                         {0, text.top});
}

void TutoScreen::addEnd(double buttonDelay, std::function<void()> onOk) {
    fadeIn(*addLessonText(END_TEXT));
    // Placed within the captions, so it shifts with the top margin like the texts.
    fadeIn(*addButton(*_captions, makeButton("BtnOK"), OK_POSITION, std::move(onOk)), buttonDelay);
}

void TutoScreen::recordLessonsSeen() {
    player().hasSeenTuto = true;
    // Saved at once, so the lessons count as seen even if the game is closed before the next
    // screen.
    saveProfile();
}

std::shared_ptr<PausePopup> TutoScreen::makePausePopup() {
    return std::make_shared<PausePopup>(pauseActions([this] { restart(); }, goToWorld));
}

} // namespace game
