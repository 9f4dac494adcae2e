/*
 * Turns touches into moves and runs the cycle that follows them. `tapTile` leads to a move, a
 * booster or a single removal; these clear tiles, refill the board and end in `movePieces`, whose
 * timer calls `checkAutoCombos`. Squares found there clear and start another fall, until `settle`
 * tells the host. `_canClick` says whether input is open and `_areTilesPositionned` whether the
 * board is at rest; an ending is reported only while the second is true.
 */
#include "game/tilemap/GameMap.h"

#include "game/Assets.h"
#include "game/Registry.h"
#include "game/tilemap/Removal.h"
#include "game/tilemap/fx/BoardAnimations.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "platform/Runtime.h"

#include <limits>
#include <utility>

namespace game {
namespace {

/// Longer than a fall.
constexpr double SETTLE_SECONDS = 0.8;
constexpr double MULTIPLIER_STEP = 0.2;
constexpr DeckSlots EMPTY_DECK = {NO_COMBO, NO_COMBO, NO_COMBO, NO_COMBO};

/// A combo raises the gauge. Where moves are counted a plain one lowers it, but never out of its first division.
void stepMultiplier(BoardHost& host, bool isCombo) {
    // At 0.5 a combo leads to 0.7. A plain move that counts takes 0.3 to 0.1 but leaves 0.2 as it
    // is. Without an active gauge nothing is sent.
    const std::optional<double> progress = host.multiplierProgress();
    if (progress && isCombo)
        host.setMultiplierProgress(*progress + MULTIPLIER_STEP);
    else if (progress && *progress > MULTIPLIER_STEP && host.countsMoves())
        host.setMultiplierProgress(*progress - MULTIPLIER_STEP);
}

} // namespace

GameMap::GameMap(BoardHost& host, BoardOptions options)
    : _host(host), _disableCombo(options.disableCombo), _countsForSession(options.countsForSession),
      _supply(runtime().random().below(std::numeric_limits<int>::max())) {
    // `AutoPlayer` binds a reference to the record, so it must not be built without one.
    if (options.objIA.record)
        _autoPlayer = std::make_unique<AutoPlayer>(*this, std::move(options.objIA));
}

void GameMap::startMatchThree(const BoardSetup& setup) {
    // Comes first, so that a set-up rejected here leaves the earlier board in play.
    const Cells start = _supply.startingTiles(setup);
    takeDown();
    _patternGrid = setup.patternGrid;
    _field = add<Playfield>(start, setup);
    _field->tileEntered.connect(*this, [this](Tile& tile) { tapTile(tile); });
    _field->tileUnscrewed.connect(*this, [this](Tile& tile) { onUnscrewed(tile); });
    _canClick = _areTilesPositionned = true;
    _isGameEnded = _hasReportedEnd = false;
    _host.onSettled();
    if (_autoPlayer)
        _autoPlayer->start(!_patternGrid.isEmpty());
}

void GameMap::takeDown() {
    _canClick = false;
    _selection.unselectTiles();
    // A look for squares left pending would otherwise run after its field has been discarded.
    _settleTimer.cancelCallbacks();
    if (_field)
        discard(*_field);
}

void GameMap::dispose() {
    takeDown();
    discardChildren(*this);
    cancelCallbacks();
    comboCB.clear();
    noComboCB.clear();
    startCombo4CB.clear();
    endCombo4CB.clear();
}

Playfield& GameMap::field() const {
    if (!_field)
        throw std::logic_error("The board has not been started");
    return *_field;
}

bool GameMap::checkPattern(bool playSound) {
    // Starts false without a pattern. A mismatch does not end the loop, because the host has to
    // hear about the remaining cells too.
    bool isComplete = !_patternGrid.isEmpty();
    for (const Cell cell : _patternGrid.cellsByColumn()) {
        if (!isColor(_patternGrid[cell]))
            continue;
        if (Tile* tile = tileAt(cell); tile && tile->type() == _patternGrid[cell]) {
            _host.checkPatternCell(cell, *tile, playSound);
        } else {
            _host.uncheckPatternCell(cell);
            isComplete = false;
        }
    }
    return isComplete;
}

void GameMap::tapTile(Tile& tile) {
    if (!acceptsInput() || !tile.isOnBoard())
        return;
    if (const auto booster = _host.activeBooster()) {
        applyBooster(*booster, tile);
    } else if (Registry::isShiftDown && tile.state().isFree()) {
        _selection.unselectTiles();
        // Not `clearTiles`: this removal skips `count`, and it spends no move.
        removeTiles({.tiles = {tile.cell}});
        finishClear();
    } else if (const auto triple = _selection.pick(tile, *_field)) {
        playMove(*triple);
    }
}

void GameMap::playMove(const Triple& triple) {
    _canClick = false;
    _selection.unselectTiles();
    // Looked up before the clear, since afterwards the cells may be empty or hold other tiles.
    const std::array played = {tileAt(triple[0]), tileAt(triple[1]), tileAt(triple[2])};
    detectComboAndRemoveTiles(triple);
    // A refusal leaves all three on the board, and tires can shelter some.
    for (Tile* tile : played)
        if (tile->isOnBoard())
            tile->setSelected(false);
    // Runs even after a refusal: input was closed above, and it is the look for squares after the
    // fall that opens it again.
    movePieces();
}

bool GameMap::detectComboAndRemoveTiles(const Triple& triple, bool removeOnlyCombos) {
    const Move move = planMove(cells(), triple, _disableCombo ? EMPTY_DECK : _host.deck());
    if (const auto& shape = move.shape) {
        const bool isLine = shape->id == CB_HORIZONTAL || shape->id == CB_VERTICAL;
        _field->addFX(shape->id, isLine ? triple.back() : shape->anchor, move.clear.color);
    }
    if (move.isRefused || (removeOnlyCombos && !move.shape))
        return false;

    announce(move);
    clearTiles(move.clear);
    ++_nbMoves;
    if (!_autoPlayer)
        _host.spendMove();
    addNewTiles();
    updateMissionStatus();
    return move.shape.has_value();
}

void GameMap::announce(const Move& move) {
    const bool isCombo = move.shape.has_value();
    // Set before the signal: if a listener ends the game now, the end is only marked, and reported
    // once the board is at rest.
    _areTilesPositionned = false;
    (isCombo ? comboCB : noComboCB).emit();
    stepMultiplier(_host, isCombo);
    playSound("sndTile" + std::to_string(move.clear.color) + (isCombo ? "c" : "b"));
}

void GameMap::applyBooster(BoosterType type, const Tile& tile) {
    // Returns before the booster is spent, so touching a grey tile costs nothing.
    if (type == BoosterType::OneColor && tile.type() == GREY)
        return;
    playSound("sndSuperCombo");
    _host.spendBooster(type);
    _selection.unselectTiles();

    if (type == BoosterType::OneColor) {
        removeAllTilesOfType({{tile.cell}});
        return;
    }
    const Clear clear = type == BoosterType::Line ? rowClear(cells(), tile.cell)
                                                  : Clear{.kind = ClearKind::Erase, .tiles = {tile.cell}};
    if (clear.isBlast())
        _field->addFX(CB_HORIZONTAL, tile.cell, clear.color);
    clearTiles(clear);
    finishClear();
}

void GameMap::removeAllTilesOfType(const Groups& squares) {
    pulseLayer(gameSprite(), {1.0 * getWidth(), getHeight()});
    if (_disableCombo)
        return;
    // Kept from before the clear, because the colours of the squares are read again for the effect
    // after the tiles are gone.
    const Cells before = cells();
    playSound("sndCombo4");
    _selection.unselectTiles();
    clearTiles(squareClear(before, squares));
    finishClear();
    _field->addFullFX(*KlnCore::currentScreen, colorsOf(before, squares));
}

void GameMap::clearTiles(const Clear& clear) {
    // Counting reads the types of the tiles on the board, so it must precede the removal. A blast
    // of three tiles of colour 2 and a grey one adds 1 combo, 3 to that colour and 4 tiles.
    count(clear);
    removeTiles(clear);
}

void GameMap::count(const Clear& clear) {
    if (clear.isBlast())
        ++_updateMissionVO.nbCombos;
    for (const Cell cell : clear.tiles) {
        if (const int type = tileAt(cell)->type(); type != GREY)
            ++_updateMissionVO.nbColor.at(type);
        ++_updateMissionVO.nbTiles;
    }
    if (_countsForSession) {
        Registry::nbCombosForSession = _updateMissionVO.nbCombos;
        Registry::nbTilesKilledForSession = _updateMissionVO.nbTiles;
    }
}

void GameMap::removeTiles(const Clear& clear) {
    // First of all: a report from the middle of the removal may already end the game.
    _areTilesPositionned = false;
    Removal{clear, *_field, _supply, _updateMissionVO, _host}.removeTiles();
}

void GameMap::onUnscrewed(const Tile& tile) {
    ++_updateMissionVO.nbScrews;
    _field->affectAbove(tile.cell);
    updateMissionStatus();
}

void GameMap::addNewTiles() {
    const bool mayInsert = _host.isCollectMission();
    const RefillOptions options{
        .hasLock = mayInsert && hasLock, .hasAnyComb = mayInsert && hasAnyComb, .forcedColors = nextForcedColors};
    for (const NewTile& tile : _supply.refill(cells(), options))
        _field->addTile(tile);
}

void GameMap::finishClear() {
    addNewTiles();
    updateMissionStatus();
    movePieces();
}

void GameMap::movePieces() {
    field().dropTiles();
    _settleTimer.cancelCallbacks();
    // A clear at 0 s and a booster at 0.5 s give a single look, at 1.3 s.
    tween(_settleTimer, SETTLE_SECONDS).onComplete(*this, [this] { checkAutoCombos(); });
}

void GameMap::checkAutoCombos() {
    const Groups squares = _disableCombo ? Groups{} : findFiringSquares(cells());
    // With squares found both flags are false, so neither a touch nor an ending gets through, even
    // while a listener holds the squares.
    _canClick = _areTilesPositionned = squares.empty();
    if (squares.empty())
        settle();
    else if (startCombo4CB.hasListeners())
        startCombo4CB.emit(squares);
    else
        resumeCombo4(squares);
}

void GameMap::resumeCombo4(const Groups& squares) {
    removeAllTilesOfType(squares);
    shakeScreen(*KlnCore::currentScreen);
}

void GameMap::settle() {
    settled.emit();
    // The host comes before the automatic player: if it ends the game here, input is cut and
    // `IAPlay` makes no move.
    _host.onSettled();
    if (_autoPlayer)
        _autoPlayer->IAPlay();
    if (endCombo4CB.hasListeners())
        endCombo4CB.emit();
    else
        reportEndIfDue();
}

void GameMap::setGameEnded(bool isGameEnded) {
    _isGameEnded = isGameEnded;
    // A repeated true keeps the mark, so the end is not reported twice; false clears it for a
    // later ending.
    _hasReportedEnd = _hasReportedEnd && isGameEnded;
    gameSprite().arePointerChildrenEnabled = !isGameEnded;
    reportEndIfDue();
}

void GameMap::reportEndIfDue() {
    // The exchange is evaluated last, so the mark is set only when the end is really due.
    if (!_isGameEnded || !_areTilesPositionned || std::exchange(_hasReportedEnd, true))
        return;
    ended.emit();
    // The host may dispose the board in `onGameEnded`, so nothing here may follow that call.
    if (_autoPlayer)
        _autoPlayer->IANextGame();
    else
        _host.onGameEnded();
}

void GameMap::endGame() {
    gameSprite().arePointerChildrenEnabled = false;
    _field->fadeOutBackdrop();
    if (_host.isMissionSuccess())
        scatterTiles(gameSprite());
    else
        tumbleTiles(gameSprite());
}

} // namespace game
