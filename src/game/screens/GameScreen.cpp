/*
 * Runs a game outside the level map, from the first count to the results. Construction raises the
 * play counts, initialisation saves them and builds the HUD and the board, and a delayed call
 * reveals the HUD and releases the clock. Each update then starts or stops the clock according to
 * the pause, the notices and the board. The end of the game is recorded once, whether the player
 * reaches the results or leaves through the pause popup.
 */
#include "game/screens/GameScreen.h"

#include "game/Assets.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/SaveNotices.h"
#include "game/screens/Routes.h"
#include "platform/time/Tween.h"

#include <algorithm>

namespace game {
namespace {

constexpr double COUNTER_X = 28;
constexpr double DECK_X = 140;
constexpr double SCORE_X = 342;
constexpr double HUD_BACKGROUND_ALPHA = 0.5;
/// Between the top of the background and the titles.
constexpr double HUD_PADDING = 6;

constexpr double REVEAL_SECONDS = 0.25;
constexpr double REVEAL_RISE = 10;
constexpr double HUD_FADE_SECONDS = 0.5;
constexpr double CLOSING_SECONDS = 1.5;

void displayHudObj(Node& piece) {
    // The target is read before the next line lowers the piece, so it rises back to its proper
    // place.
    tween(piece, REVEAL_SECONDS).fadeTo(1).to(Property::Y, piece.y);
    piece.y += scaled(REVEAL_RISE);
}

} // namespace

// Counts the game as soon as it is built, in memory; the save waits for initialize().
GameScreen::GameScreen(GameType gameType) : _gameType(gameType) {
    ++Registry::cumulatedPlays;
    ++Registry::cumulatedGames;
    ++player().nbTotalGames;
    ++player().nbTotalGamesForRating;
}

void GameScreen::initialize() {
    DorvScreen::initialize();
    onAddedToStage();
    // Not before, so that one write holds the counts and whatever a derived screen has noted.
    saveProfile();
}

void GameScreen::onAddedToStage() {
    addHudBackground("BGHUDSmall");
    addMultiplier();
    _score = addToHud(std::make_shared<Score>(), SCORE_X);
    addChronoMoves(Registry::GAME_MODE_NB_SECONDS, Registry::GAME_MODE_NB_MOVES, COUNTER_X);
    _deck = addToHud(std::make_shared<Deck>(Deck::FOR_GAME_MODE), DECK_X);
    _gameMap = add<GameMap>(*this);
    _gameMap->startMatchThree();
    addPauseBtn();
    // Comes after the deck, score, counter and map are made, because it measures or moves them
    // all.
    placeHUDItems();

    // The screen before fades out, then this one fades in.
    delayedCall(*this, 2 * FADE_SECONDS, [this] {
        onMaskDisplayed();
        // Falls one second after the start, twice the 0.5 second fade. Until then update() keeps
        // the clock stopped, so the player loses no time to the transition.
        _isClockReleased = true;
    });
}

void GameScreen::addHudBackground(std::string_view symbol) {
    _bgHUD = addToHud(std::make_shared<Picture>(themedArt(symbol)));
    _bgHUD->colorTransform.alphaMultiplier = HUD_BACKGROUND_ALPHA;
    align(*_bgHUD, CENTER);
}

void GameScreen::addMultiplier() {
    _multiplier = addToHud(std::make_shared<Multiplier>(_gameType));
    // Visibility also tells setPaused() whether the multiplier may be made active again on
    // resuming.
    _multiplier->isVisible = false;
    _multiplier->setActive(false);
}

void GameScreen::addChronoMoves(int nbSeconds, int nbMoves, double left) {
    // Creates one of the two counters and leaves the other null. The rest of the class tests the
    // pointers instead of asking for the mode again.
    if (countsMoves()) {
        _moves = addToHud(std::make_shared<Moves>(nbMoves, [this] { onMovesEnded(); }), left);
    } else {
        _chrono = addToHud(std::make_shared<Chrono>(nbSeconds), left);
        _chrono->timerEnded.connect(*this, [this] { _gameMap->setGameEnded(true); });
    }
}

void GameScreen::addPauseBtn() {
    _pauseBtn = addToHud(makeButton("BtnPause"));
    align(*_pauseBtn, RIGHT, BOTTOM);
    _pauseBtn->on(EventType::Click, *this, [this] { handlePausePopup(); });
}

void GameScreen::placeHUDItems() {
    // Take a stage of 800, a deck of 80 and a gap of 10: the HUD reserves 100, which leaves 700,
    // and the map may take 680 of it. A map that ends up 500 high gives a top of 100, so the band
    // goes to 90 and the map runs from 200 to 700, with 100 free below.
    const double hudHeight = _deck->height() + scaled(2 * GAP_UI);
    const double room = KlnCore::stage->stageHeight() - hudHeight;
    fitGameMap(room - scaled(2 * GAP_UI));

    const double top = (room - _gameMap->height()) / 2;
    placeHudBand(top - scaled(GAP_UI));
    // Must follow placeHudBand(), which gives the deck its height on the screen.
    _score->y = _deck->y;
    centerGameMap(top + hudHeight);
}

void GameScreen::placeHudBand(double top) {
    for (const NodePtr& piece : std::initializer_list<NodePtr>{_deck, _moves, _chrono})
        if (piece)
            piece->y = top;
    _bgHUD->y = top - scaled(HUD_PADDING);
}

void GameScreen::fitGameMap(double maxHeight) {
    const double maxWidth = KlnCore::stage->stageWidth() - scaled(GAP_UI);
    // The 1.0 keeps a small map from being enlarged. A map of 500 by 600 in a space of 470 by 540
    // gets the smallest of 1, 0.94 and 0.9, so it shrinks to 0.9 and fits both ways.
    _gameMap->setScale(std::min({1.0, maxWidth / _gameMap->width(), maxHeight / _gameMap->height()}));
}

void GameScreen::centerGameMap(double top) {
    // By the tiles, since the frame's shadow lies to one side.
    const double middle = _gameMap->gameSprite().bounds().center().x * _gameMap->scaleX;
    _gameMap->x = scaled(KlnCore::wRef) / 2 - middle;
    // Moves by the difference because the visible top need not be at the map's origin. With y at 0
    // and the bounds starting at -8, a top of 200 sets y to 208.
    _gameMap->y += top - _gameMap->bounds().y;
}

void GameScreen::onMaskDisplayed() {
    for (const NodePtr& piece : _hud)
        displayHudObj(*piece);
}

void GameScreen::update() {
    DorvScreen::update();
    if (!_chrono)
        return;
    // Decided anew on each update, so whatever opens or closes a popup needn't touch the clock
    // itself.
    if (_isClockReleased && !isHeld() && !_gameMap->isGameEnded())
        _chrono->start();
    else
        _chrono->stop();
    _chrono->update();
}

bool GameScreen::isHeld() const {
    // The player reads what became of the progress on the game's own time, not on the clock's.
    return _isPaused || isShowingSaveNotice(*this);
}

void GameScreen::handlePausePopup() {
    playSound("sndUIBtnClickSoft");
    setPaused(!_isPaused);
}

void GameScreen::setPaused(bool isPaused) {
    _isPaused = isPaused;
    // A multiplier that is still hidden stays inactive when the game resumes.
    _multiplier->setActive(!isPaused && _multiplier->isVisible);
    // Built at the first pause and kept, then merely shown or hidden.
    if (!_pausePopup) {
        _pausePopup = makePausePopup();
        _pausePopup->dontDispatchEvent = true;
    }
    // Other dialogs may have opened over it since the last pause.
    addChild(_pausePopup)->isVisible = isPaused;
}

std::shared_ptr<PausePopup> GameScreen::makePausePopup() {
    return std::make_shared<PausePopup>(pauseActions(
        [this] {
            // Matters when the pause is opened while the finished game is closing: the result is
            // recorded before the screen goes. In a game still running it does nothing.
            countEndedGame();
            goTo<GameScreen>(_gameType);
        },
        [this] {
            countEndedGame();
            goToWorld();
        }));
}

PauseActions GameScreen::pauseActions(std::function<void()> onRestartCB, std::function<void()> onHomeClickCB) {
    return {.onRestartCB = std::move(onRestartCB),
            .onHomeClickCB = std::move(onHomeClickCB),
            .onResumeClickCB = [this] { setPaused(false); },
            .onColorBlindCB = [this] { updateDalto(); }};
}

DeckSlots GameScreen::deck() const {
    return player().selectedCombo;
}

void GameScreen::addPoints(int points) {
    _score->setCurrentScore(_score->currentScore() + points);
}

void GameScreen::spendMove() {
    // Does nothing in a game against the clock, so callers needn't know the mode.
    if (_moves)
        _moves->setNbMoves(_moves->nbMoves() - 1);
}

std::optional<double> GameScreen::multiplierProgress() const {
    // Empty during a pause too, since setPaused() makes the multiplier inactive.
    return _multiplier->isActive() ? std::optional(_multiplier->progress()) : std::nullopt;
}

void GameScreen::checkOutOfMovesSoon() const {
    // Tests for equality, so the warning isn't repeated at lower counts.
    if (_moves && _moves->nbMoves() == Moves::LOW_COUNT)
        playSoundFx("sndTimeLimit");
}

void GameScreen::onGameEnded() {
    playSound("sndWin");
    // Comes before closing, because the results need the outcome that this stores.
    countEndedGame();
    closeGame();
}

void GameScreen::countEndedGame() {
    // A stored outcome means the game has been counted, so a second call, say from the pause popup
    // during the closing delay, changes nothing.
    if (_outcome || !_gameMap->isGameEnded())
        return;
    _outcome = countGame(_score->currentScore(), _gameType);
    saveProfile();
}

void GameScreen::closeGame() {
    for (const NodePtr& piece : _hud)
        tween(*piece, HUD_FADE_SECONDS).fadeTo(0);
    _gameMap->endGame();
    // Owned by this screen, so leaving during these 1.5 seconds cancels the move to the results.
    delayedCall(*this, CLOSING_SECONDS, [this] { gotoResults(); });
}

void GameScreen::gotoResults() {
    ++Registry::cumulatedWins;
    // Throws std::bad_optional_access if no outcome was stored, so countEndedGame() must have
    // found the board ended.
    goToGameResult(_outcome.value());
}

} // namespace game
