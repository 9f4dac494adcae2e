#include "game/screens/levels/LevelScreen.h"

#include "game/Registry.h"
#include "game/hud/popups/PreLevelPopup.h"
#include "game/meta/LevelTable.h"
#include "game/screens/levels/ArrowHelp.h"
#include "platform/Runtime.h"
#include "platform/services/Services.h"
#include "platform/time/Tween.h"

#include <algorithm>

namespace game {
namespace {

constexpr double COUNTER_X = 20;
constexpr double DECK_X = 128;
/// These two are from the top of the HUD.
constexpr Point STAR_BAR_POSITION = {29, 63};
constexpr double SCORE_Y = 69;

/// Above where the HUD would stand if it were centred on the stage together with the board.
constexpr double HUD_RISE = 85;
/// Kept free under the board.
constexpr double BOOSTER_ROOM = 90;

} // namespace

LevelScreen::LevelScreen(int iLevel, MissionVO missionVO, LevelOptions options)
    : GameScreen(missionVO.isTimed() ? GameType::Chrono : GameType::Moves), _iLevel(iLevel),
      _missionVO(std::move(missionVO)), _options(std::move(options)) {
    player().lastPlayedLevel = iLevel;
    runtime().services().analytics->startProgression("level" + std::to_string(iLevel));
}

void LevelScreen::onAddedToStage() {
    addHudBackground("BGHUD");
    addMultiplier();
    _score = addToHud(std::make_shared<Score>(true), COUNTER_X);
    _starBar =
        addToHud(std::make_shared<StarBar>(_missionVO.fullStarScore, _missionVO.starRatios), STAR_BAR_POSITION.x);
    addChronoMoves(_missionVO.chrono, _missionVO.moves, COUNTER_X);
    _deck = addToHud(std::make_shared<Deck>(Deck::FOR_LEVEL), DECK_X);
    addGameMap();
    _objective = addToHud(std::make_shared<Objective>(_missionVO, Point{bgHUD()->width(), bgHUD()->height()}));
    addBoosters();
    addPauseBtn();
    placeHUDItems();

    if (_options.skipPopup)
        onClosePopup();
    else
        displayTutorial();
}

void LevelScreen::addGameMap() {
    _gameMap = add<GameMap>(*this, BoardOptions{.objIA = autoPlayOptions()});
    _gameMap->hasAnyComb = _missionVO.hasAnyComb;
    _gameMap->hasLock = _missionVO.hasLock;
    _gameMap->startMatchThree(setupOf(_missionVO));
    if (_missionVO.missionType == MissionType::HasPattern)
        _gameMap->endCombo4CB.connect(*this, [this] { onEndCombo4(); });
}

AutoPlayOptions LevelScreen::autoPlayOptions() {
    const auto playLevel = [this](int iLevel) {
        if (!hasBeenLeft())
            goTo<LevelScreen>(iLevel, missionOf(*Registry::csvLevels, iLevel), _options);
    };
    return {.record = _options.objIA, .iLevel = _iLevel, .isTimed = !countsMoves(), .playLevel = playLevel};
}

void LevelScreen::addBoosters(bool forceAdd) {
    const auto isUnlocked = [](BoosterType type) { return player().nbBooster(type) != Player::BOOSTER_LOCKED; };
    if (_boosters || !(forceAdd || std::ranges::any_of(BOOSTER_TYPES, isUnlocked)))
        return;
    _boosters = addToHud(std::make_shared<Boosters>([this](BoosterType) { _gameMap->setBoosterFeedback(true); },
                                                    [this] { _gameMap->setBoosterFeedback(false); }));
    align(*_boosters, CENTER, BOTTOM);
}

void LevelScreen::placeHUDItems() {
    const double stageHeight = KlnCore::stage->stageHeight();
    const double hudHeight = _deck->height();
    // However high the board, the HUD stays on the stage.
    fitGameMap(stageHeight - hudHeight - 2 * scaled(HUD_RISE + GAP_UI));
    const double boardHeight = _gameMap->height();

    placeHudBand((stageHeight - hudHeight - boardHeight) / 2 - scaled(HUD_RISE));
    _starBar->y = _deck->y + scaled(STAR_BAR_POSITION.y);
    _score->y = _deck->y + scaled(SCORE_Y);
    _objective->y = bgHUD()->y;

    const double listRoom = pattern() ? 0 : _objective->viewArea().height + scaled(GAP_UI);
    const double boardTop = _deck->y + hudHeight + scaled(3 * GAP_UI) + listRoom;
    centerGameMap(std::min(boardTop, stageHeight - scaled(BOOSTER_ROOM) - boardHeight));
    _boardArea = _gameMap->bounds();
}

void LevelScreen::displayTutorial() {
    const auto briefing = std::make_shared<PreLevelPopup>(
        _iLevel, _missionVO,
        BriefingCallbacks{.onClosePopupCB = [this] { onClosePopup(); },
                          .onWorldClickCB = onWorldClick,
                          .onLaunchRewardedCB = [this](KlnButton& button) { onLaunchRewarded(button); },
                          .onRefillClickCB = [this] { onRefillClick(); },
                          .onLivesBackCB = [this] { onLivesBack(); },
                          .onDeckChangedCB = [this] { _deck->updateDeck(); }});
    // A new briefing takes the old one's place, under whatever has come over it since.
    if (const NodePtr old = childNamed(PreLevelPopup::NAME)) {
        addChildAt(briefing, indexOf(*old));
        discard(*old);
    } else {
        addChild(briefing);
    }
}

void LevelScreen::onLivesBack() {
    // What tells of it belongs to the briefing that is to go, which therefore goes on the next frame. It may tell
    // twice before then, and only the briefing without lives gives way: a second new one would find the level's
    // combo given already.
    delayedCall(*this, 0, [this] {
        const auto* briefing = dynamic_cast<const PreLevelPopup*>(childNamed(PreLevelPopup::NAME).get());
        if (!hasBeenLeft() && briefing && briefing->lives())
            displayTutorial();
    });
}

void LevelScreen::updateDalto() {
    GameScreen::updateDalto();
    _objective->updateDalto();
}

void LevelScreen::addArrowHelp() {
    discard(_arrowHelp);
    _arrowHelp = std::make_shared<ArrowHelp>(_boardArea);
    // Over the HUD, but under a dialog that may be up.
    addChildAt(_arrowHelp, indexOf(*pauseBtn()) + 1);
}

} // namespace game
