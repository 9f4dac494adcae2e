/*
 * Settles the outcome of a level as the screen arrives, then lays out either the win or the
 * failure. The profile is changed before anything is drawn, so what is shown already counts the
 * new stars or the lost life. The buttons lead to a new game, the shop or the world map, and each
 * route decides for itself whether an ad check comes with it. The won stars are kept in _stars so
 * that the map can take them over where they stand.
 */
#include "game/screens/levels/ResultLevelScreen.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/hud/Lives.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/DorvPopup.h"
#include "game/meta/LifeRules.h"
#include "game/screens/Sharing.h"
#include "game/screens/levels/WorldScreen.h"
#include "kiln/utils/KlnU.h"

namespace game {
namespace {

constexpr double TITLE_Y = 135;
constexpr double BUTTON_ROW_Y = 365;

constexpr double WIN_SCORE_Y = 308;
constexpr double WIN_WORLD_X = 80;
constexpr double REPLAY_X = 340;
constexpr double NEXT_Y = 655;

constexpr double REASON_Y = 190;
constexpr double LIVES_PLATE_Y = 276;
constexpr double LIVES_Y = 286;
constexpr double FAILURE_WORLD_X = 168;
constexpr double SHOP_X = 252;
constexpr double COMFORT_Y = 480;

// Levels count from zero here. With 20 levels per world and 4 star thresholds, level 79 gives 80 /
// 20 = 4 worlds done and no remainder, so true; level 78 leaves a remainder of 19, so false.
bool endsTheLastWorld(int iLevel) {
    const int nbWorldsDone = (iLevel + 1) / Registry::nbLevelsPerWorld;
    return (iLevel + 1) % Registry::nbLevelsPerWorld == 0 &&
           nbWorldsDone >= std::ssize(Registry::NB_STARS_REQUIRED_FOR_WORLD);
}

} // namespace

ResultLevelScreen::ResultLevelScreen(const LevelOutcome& outcome)
    : ResultScreen({.score = outcome.score, .gameType = outcome.isOutOfMoves ? GameType::Moves : GameType::Chrono}),
      _outcome(outcome) {}

void ResultLevelScreen::onAddedToStage() {
    raiseHighestScore(_score);
    if (_outcome.isMissionSuccess) {
        // The win is recorded before the total of stars is brought up to date, so that the total
        // can include it.
        player().recordWin(_outcome.iLevel, _outcome.nbStars);
        WorldScreen::updateTotalStars();
        showWin();
    } else {
        // Taken before showFailure adds the Lives display.
        LifeRules::loseLife();
        showFailure();
    }
}

void ResultLevelScreen::showWin() {
    addScoreBG("ScoreContainerGreen");
    addTitle(MISSION_TITLE_WIN);
    addLine(*this, KlnU::getComaFormat(_score), 30, WIN_SCORE_Y);
    addApron("BGBtnResultGreen", BUTTON_ROW_Y);
    addWorldButton(WIN_WORLD_X);
    addShareButton(BUTTON_ROW_Y);
    addButton(*this, makeButton("BtnReplayBlue"), {REPLAY_X, BUTTON_ROW_Y}, [this] { onPlay(); });
    if (_outcome.iLevel != Registry::nbLevels)
        addNextButton();
    // Added last, so that the stars fall in front of the buttons and texts. It stays null after a
    // failure, which onWorld has to allow for.
    _stars = add<ResultStars>(_outcome.nbStars);
}

void ResultLevelScreen::showFailure() {
    addScoreBG("ScoreContainerRed");
    addTitle(MISSION_TITLE_LOST);
    addLine(*this, Locale::text(_outcome.isOutOfMoves ? MISSION_OUT_MOVES : MISSION_OUT_TIME), 36, REASON_Y);
    align(*addPicture(*this, "LivesPlate", {0, LIVES_PLATE_Y}), CENTER);
    add<Lives>(WHITE)->y = scaled(LIVES_Y);
    addApron("BGBtnResultRed", BUTTON_ROW_Y);
    addWorldButton(FAILURE_WORLD_X);
    addShopButton({SHOP_X, BUTTON_ROW_Y});
    addPlatedText(*this, Locale::text(MISSION_LOST), {.size = 32, .width = 420, .height = 140}, {30, COMFORT_Y});
    addRestartButton();
}

void ResultLevelScreen::addTitle(TextKey verdict) {
    addLine(*this, levelTitle(_outcome.iLevel) + ", " + Locale::text(verdict), 30, TITLE_Y);
}

void ResultLevelScreen::addWorldButton(double left) {
    addButton(*this, makeButton("BtnWorld"), {left, BUTTON_ROW_Y}, [this] { onWorld(); });
}

void ResultLevelScreen::addNextButton() {
    // After the last world a popup comes first, and its button leads to the same onWorld.
    const auto goOn = [this] { endsTheLastWorld(_outcome.iLevel) ? showLastLevelPopup() : onWorld(); };
    align(*addButton(*this, labelledButton("BtnBigGreen", Locale::text(CONTINUE), 30), {0, NEXT_Y}, goOn), CENTER);
}

// A replay after a failure skips the ad check, unlike the ways to the shop and the map.
void ResultLevelScreen::onPlay() {
    WorldScreen::onLaunchLevel(_outcome.iLevel);
    if (_outcome.isMissionSuccess)
        checkFullScreenAd();
}

void ResultLevelScreen::onCombo() {
    checkFullScreenAd();
    goToShop(_outcome.iLevel);
}

void ResultLevelScreen::onWorld() {
    checkFullScreenAd();
    playSound("sndUIBtnClickSoft");
    // The placements are read at the moment of the click, so stars still falling are handed over
    // in mid-air. After a failure the list is empty.
    goTo<WorldScreen>(WorldArrival{.stars = _stars ? _stars->placements() : std::vector<StarPlacement>{}});
}

void ResultLevelScreen::showLastLevelPopup() {
    playSound("sndUIBtnClickSoft");
    const auto popup = add<DorvPopup>(
        "PopupGraph",
        DialogOptions{.heightTitleZone = 20, .marginV = 50, .bgColor = Skin::theme().bgColor, .addBlueBanner = false});
    popup->addContent(Locale::text(NO_MORE_LEVEL), {.size = 28, .height = 210});
    popup->addButton(makeButton("BtnWorld"), [this] { onWorld(); }, KlnPopup::BOTTOM_CENTER, {.closePopup = true});
}

Bitmap ResultLevelScreen::getSharedBitmapData() const {
    return levelSharePicture(_outcome.iLevel, _score, _outcome.nbStars);
}

// Past the level threshold, the count of plays decides: 1 and 3 ask for an ad directly, 0 and 2
// ask for none, and from 4 on the base class applies its own rule.
void ResultLevelScreen::checkFullScreenAd() {
    if (_outcome.iLevel <= Registry::LEVEL_FOR_INTERSTITIALS)
        return;
    if (Registry::cumulatedPlays == 1 || Registry::cumulatedPlays == 3)
        requestInterstitial();
    else if (Registry::cumulatedPlays > 3)
        ResultScreen::checkFullScreenAd();
}

} // namespace game
