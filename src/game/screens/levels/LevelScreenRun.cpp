/*
 * Carries a level from the closing of its briefing to its result. Closing the briefing releases
 * the board and starts any lesson; from then on the board's reports come in through
 * updateMissionInfo, or through onEndCombo4 in a pattern level. Either can reach recordSuccess,
 * which raises _isMissionSuccess and ends the game on the board. onGameEnded reads that flag to
 * choose between the win sequence, one offer to continue and a loss, and gotoResults hands the
 * outcome to the result screen.
 */
#include "game/Assets.h"
#include "game/Registry.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/OutOfMovesTimePopup.h"
#include "game/meta/AppEvents.h"
#include "game/meta/DorvAds.h"
#include "game/screens/Routes.h"
#include "game/screens/levels/LevelScreen.h"
#include "game/screens/levels/WinSequence.h"
#include "game/screens/tutos/overlays/TutoBoosterInGame.h"
#include "game/screens/tutos/overlays/TutoComboInGame.h"
#include "game/screens/tutos/overlays/TutoForcedInGame.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double REVEAL_DELAY = 0.5;
constexpr int CONTINUE_SECONDS = 10;

} // namespace

void LevelScreen::onClosePopup() {
    playSound("sndUIBtnClickSoft");
    _isBriefing = false;
    _isClockReleased = !_options.objIA;
    _gameMap->checkPattern(false);
    delayedCall(*this, REVEAL_DELAY, [this] { onMaskDisplayed(); });
    startLessons();
}

void LevelScreen::startLessons() {
    const Lesson& lesson = _missionVO.lesson;
    // Without the combo in the deck there is nothing to teach, and the lesson waits for a later game.
    if (lesson.kind == Lesson::Kind::ComboUnlocked && player().isEquipped(lesson.number) &&
        !std::exchange(player().hasSeenTutoCombo.at(lesson.number), true)) {
        // The test above has just set the seen flag, and only for an equipped combo, so it has to
        // be saved here.
        saveProfile();
        add<TutoComboInGame>(*this);
        // It points at the deck, which a pulse next to it would upstage.
        return;
    }
    if (lesson.kind == Lesson::Kind::Booster) {
        addBoosters(true);
        add<TutoBoosterInGame>(*this);
    } else if (lesson.kind == Lesson::Kind::ForcedMove) {
        add<TutoForcedInGame>(*this);
    }
    _objective->pulse([this] { return objectiveRoom(); });
}

// Passed to the pulse as a callback, since the deck's edge counts as it is when the swell starts.
// If the band starts at 0 and the deck's ink ends at 200, the room starts at 200.
Rect LevelScreen::objectiveRoom() const {
    // Inside the frame's line, which a swell must keep off as much as the deck.
    const Rect band = faceOnStage(*bgHUD()).intersected(Rect::fromSize(KlnCore::stage->size()));
    // The deck stands on the objective's left, and everything else there stands left of it.
    return Rect::fromEdges(std::max(band.x, inkOnStage(*_deck).right()), band.y, band.right(), band.bottom());
}

// The base call goes first: the star bar is given the whole score as it then stands, not the
// points added.
void LevelScreen::addPoints(int points) {
    GameScreen::addPoints(points);
    _starBar->setScore(_score->currentScore());
}

std::optional<BoosterType> LevelScreen::activeBooster() const {
    const Booster* armed = _boosters ? _boosters->selectedBooster() : nullptr;
    return armed ? std::optional(armed->type()) : std::nullopt;
}

// Needs the booster bar, so call it only for a type that activeBooster() has returned.
void LevelScreen::spendBooster(BoosterType type) {
    _boosters->resetAll();
    _gameMap->setBoosterFeedback(false);
    Booster& booster = _boosters->booster(type);
    booster.setQuantity(booster.quantity() - 1);
}

void LevelScreen::checkPatternCell(Cell cell, Tile& tile, bool playSound) {
    if (pattern())
        pattern()->check(cell.col, cell.row, playSound, &tile);
}

void LevelScreen::uncheckPatternCell(Cell cell) {
    if (pattern())
        pattern()->uncheck(cell.col, cell.row);
}

// In a pattern level the board's answer is not used here: success waits for onEndCombo4, when the
// board has settled.
void LevelScreen::updateMissionInfo(const UpdateMissionVO& counters) {
    if (pattern())
        _gameMap->checkPattern();
    else if (_objective->showProgress(counters, _score->currentScore()))
        recordSuccess();
}

/// The board of a pattern level has settled, and waits to be told whether the game is over.
void LevelScreen::onEndCombo4() {
    // Success is tested before the end of the game, so a pattern completed by the last move still
    // wins.
    if (_gameMap->checkPattern())
        recordSuccess();
    else if (_gameMap->isGameEnded())
        _gameMap->setGameEnded(true);
}

void LevelScreen::recordSuccess() {
    // Raised before the board is told to end, because onGameEnded picks its branch by it. The
    // stars saved below are those held before the bonus; the result screen records the win with
    // the count read at the end.
    _isMissionSuccess = true;
    player().raiseStars(_iLevel, _starBar->nbStars());
    saveProfile();
    _gameMap->setGameEnded(true);
}

void LevelScreen::onGameEnded() {
    discard(_arrowHelp);
    if (_isMissionSuccess) {
        winGame();
    } else if (_hasSeenOutOfMoves) {
        // offerContinue sets _hasSeenOutOfMoves, so a second failure in the same game gets no new
        // offer.
        loseGame();
    } else if (Registry::dorvAds->isRewardedReady()) {
        offerContinue();
    } else {
        loseGame();
        logLevelEvent({{"lives", std::to_string(player().latestNbLives)}});
    }
}

void LevelScreen::winGame() {
    const auto sequence = add<WinSequence>(*this, _objective->viewArea());
    // The sequence counts its bonus steps while it is built, so its length is already known here.
    delayedCall(*this, sequence->bonusSeconds(), [this] { closeGame(); });

    // Read at once, before the first bonus step has run: the score and the stars logged leave out
    // the bonus.
    std::map<std::string, std::string> parameters = {{"score", std::to_string(_score->currentScore())},
                                                     {"stars", std::to_string(_starBar->nbStars())}};
    if (_moves)
        parameters["moves"] = std::to_string(_moves->nbMoves());
    logLevelEvent(std::move(parameters));
}

void LevelScreen::offerContinue() {
    _hasSeenOutOfMoves = true;
    // Turning the offer down and breaking off the ad come to the same loss.
    const auto lose = [this] { loseGame(); };
    const ContinueActions actions{
        .onRewardedCB = [this] { onAddMoves(); }, .onCancelCB = lose, .onRewardedCanceledCB = lose};
    add<OutOfMovesTimePopup>(*this, countsMoves(), actions)->dontDispatchEvent = true;
}

// Moves are set, not added to, while a timed level gains seconds on its clock. The board is
// reopened last, when there is something to play with.
void LevelScreen::onAddMoves() {
    if (_moves)
        _moves->setNbMoves(Registry::REWARDED_ADD_HITS);
    else
        _chrono->addTime(CONTINUE_SECONDS);
    _gameMap->setGameEnded(false);
}

void LevelScreen::loseGame() {
    playSound("sndLose");
    closeGame();
}

void LevelScreen::closeGame() {
    GameScreen::closeGame();
    // A transparent bar would still take taps.
    if (_boosters)
        _boosters->setInteractive(false);
}

void LevelScreen::gotoResults() {
    if (_isMissionSuccess)
        ++Registry::cumulatedWins;
    // A win always counts as out of moves, which makes ResultLevelScreen file it under
    // GameType::Moves even in a timed level. A failure carries no stars, whatever the bar shows.
    goToLevelResult({.score = _score->currentScore(),
                     .isMissionSuccess = _isMissionSuccess,
                     .iLevel = _iLevel,
                     .isOutOfMoves = _isMissionSuccess || countsMoves(),
                     .nbStars = _isMissionSuccess ? _starBar->nbStars() : 0});
}

void LevelScreen::logLevelEvent(std::map<std::string, std::string> parameters) const {
    parameters["fb_level"] = std::to_string(_iLevel);
    parameters["fb_success"] = _isMissionSuccess ? "true" : "false";
    logSocialEvent("fb_mobile_level_achieved", std::move(parameters));
}

} // namespace game
