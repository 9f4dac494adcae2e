/*
 * Shows the outcome of a finished game: a band that unfolds behind the score, the best score, the
 * coins counting up and the buttons that lead on. Initialisation is fixed and calls the virtual
 * onAddedToStage for the layout, so a derived result can replace the pieces while the profile is
 * still saved afterwards. The button handlers and the shared picture are virtual for the same
 * reason. Interstitials and the rating conditions are linked through the count of wins in
 * Registry.
 */
#include "game/screens/ResultScreen.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Registry.h"
#include "game/hud/TotalCoins.h"
#include "game/hud/kit/Pictures.h"
#include "game/hud/popups/RatingPopup.h"
#include "game/meta/DorvAds.h"
#include "game/screens/Routes.h"
#include "game/screens/Sharing.h"
#include "kiln/utils/KlnU.h"
#include "platform/Runtime.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double INTERSTITIAL_DELAY = 0.4;

constexpr double BAND_Y = 110;
constexpr double BAND_HEIGHT = 236;
constexpr double BAND_FIRST_SHARE = 0.05;
constexpr double BAND_DELAY = 0.5;
constexpr double BAND_SECONDS = 0.25;

constexpr double LINE_WIDTH = 460;
constexpr double LINE_HEIGHT = 70;
constexpr double TITLE_Y = 105;
constexpr double SCORE_Y = 158;
constexpr double COUNTS_Y = 234;
constexpr double BEST_TITLE_Y = 390;
constexpr double BEST_SCORE_Y = 428;
constexpr double COINS_Y = 520;

constexpr double BUTTON_ROW_Y = 315;
constexpr double WORLD_X = 80;
constexpr double SHOP_X = 338;
constexpr double SHOP_SCALE = 0.69;
constexpr double RESTART_Y = 657;
constexpr double LABEL_SIZE = 30;

// The wins must stand at exactly 2 or 3, so a fourth win closes the window until
// requestInterstitial sets the count back to zero. Both game counts must have reached their
// thresholds as well.
bool isTimeToRate() {
    return !player().hasRatedGame && (Registry::cumulatedWins == 2 || Registry::cumulatedWins == 3) &&
           Registry::cumulatedGames >= Registry::REQ_NB_GAMES_FOR_RATING &&
           player().nbTotalGamesForRating >= Registry::REQ_TOTAL_GAMES_FOR_RATING;
}

} // namespace

void ResultScreen::initialize() {
    DorvScreen::initialize();
    // Restarts the count towards the next rating, and has to come before saveProfile below for the
    // reset to be stored.
    if (isTimeToRate())
        player().nbTotalGamesForRating = 0;
    onAddedToStage();
    saveProfile();
}

void ResultScreen::onAddedToStage() {
    const auto band = addScoreBG("ScoreContainerGreen");
    const auto texts = add<Container>();
    addTexts(*texts);
    // The texts are children of the screen and not of the band, so the flattened band does not
    // squash them. They stay hidden until it is fully open, 0.5 + 0.25 = 0.75 seconds after the
    // tween is set up.
    texts->isVisible = false;
    band->scaleY = BAND_FIRST_SHARE;
    tween(*band, BAND_SECONDS).delay(BAND_DELAY).to(Property::Height, scaled(BAND_HEIGHT)).onComplete(*this, [texts] {
        texts->isVisible = true;
    });
    // The display starts from the balance before the game, so the player sees the earnings being
    // added.
    addCoinsOnPlate(*this, COINS_Y)->countUpFrom(_game.coinsBefore);
    addButtons();
}

std::shared_ptr<Picture> ResultScreen::addScoreBG(std::string_view symbol) {
    auto band = addPicture(*this, symbol, {0, BAND_Y});
    // The stage's width is in pixels already, unlike the reference units used for the height, so
    // it is not scaled.
    band->setWidth(KlnCore::stage->stageWidth());
    align(*band, LEFT);
    return band;
}

std::shared_ptr<KlnText> ResultScreen::addLine(Container& parent, std::string text, double size, double top,
                                               std::optional<Rgb> color) {
    // Equal margins are left on both sides: a reference width of 480 would give (480 - 460) / 2 =
    // 10 units.
    return addText(parent, std::move(text), {.size = size, .color = color, .width = LINE_WIDTH, .height = LINE_HEIGHT},
                   {(KlnCore::wRef - LINE_WIDTH) / 2, top});
}

void ResultScreen::addTexts(Container& parent) const {
    addLine(parent, Locale::text(_game.isNewHighScore ? NEW_HIGHSCORE : YOUR_SCORE), 30, TITLE_Y);
    addLine(parent, KlnU::getComaFormat(_score), 60, SCORE_Y);
    // Both counts come from the session counters in Registry and not from the outcome, so they
    // show whatever those hold when the screen is built.
    addLine(parent,
            std::to_string(Registry::nbCombosForSession) + Locale::text(RES_COMBOS) +
                std::to_string(Registry::nbTilesKilledForSession) + Locale::text(RES_TILES_COLL),
            24, COUNTS_Y);
    // The band ends at 110 + 236 = 346, so the last two lines stand below it and do without the
    // white used on the band.
    addLine(parent, Locale::text(RES_BEST_SCORE), 30, BEST_TITLE_Y, std::nullopt);
    addLine(parent, KlnU::getComaFormat(player().highestScore), 40, BEST_SCORE_Y, std::nullopt);
}

void ResultScreen::addButtons() {
    // The apron is added before the buttons so that they are drawn on top of it.
    addApron("BGBtnResultGreen", BUTTON_ROW_Y);
    addButton(*this, makeButton("BtnWorld"), {WORLD_X, BUTTON_ROW_Y}, "sndUIReturnHome", goToWorld);
    addShareButton(BUTTON_ROW_Y);
    addShopButton({SHOP_X, BUTTON_ROW_Y});
    addRestartButton();
}

void ResultScreen::addApron(std::string_view symbol, double top) {
    align(*addPicture(*this, symbol, {0, top}), CENTER);
}

void ResultScreen::addShareButton(double top) {
    const ButtonPtr button = labelledButton("BtnBigBlue", Locale::text(SHARE), LABEL_SIZE);
    align(*addButton(*this, button, {0, top}, [this] { sharePicture(getSharedBitmapData()); }), CENTER);
}

void ResultScreen::addShopButton(Point position) {
    addButton(*this, makeButton("BtnCombo", {.scale = SHOP_SCALE}), position, "sndUIBtnClickSoft",
              [this] { onCombo(); });
}

void ResultScreen::addRestartButton() {
    const ButtonPtr button = labelledButton("BtnBigGreen", Locale::text(RESTART), LABEL_SIZE);
    align(*addButton(*this, button, {0, RESTART_Y}, [this] { onPlay(); }), CENTER);
}

void ResultScreen::onPlay() {
    // Restarts the same mode directly, without the introduction that goToTimedMode may show first.
    goToGameMode(_game.gameType);
}

void ResultScreen::onCombo() {
    goToShop();
}

Bitmap ResultScreen::getSharedBitmapData() const {
    return gameModeSharePicture(_game.gameType, _score);
}

void ResultScreen::addRatingPopup() {
    add<RatingPopup>("", Locale::text(RATING_CONTENT));
}

void ResultScreen::checkFullScreenAd() {
    // Only a draw above 0.5 leads to a request, so many calls pass without one.
    if (runtime().random().real() > 0.5)
        requestInterstitial();
}

void ResultScreen::requestInterstitial() {
    // With advertising off the count of wins is left alone. Otherwise it restarts with each
    // request, which also puts off isTimeToRate until two more wins are counted.
    if (player().isAdOff)
        return;
    Registry::dorvAds->showInterstitial(INTERSTITIAL_DELAY);
    Registry::cumulatedWins = 0;
}

} // namespace game
