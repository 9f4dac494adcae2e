#include "game/Assets.h"
#include "game/Registry.h"
#include "game/meta/DorvAds.h"
#include "game/meta/LifeRules.h"
#include "game/screens/Routes.h"
#include "game/screens/levels/LevelScreen.h"
#include "game/screens/levels/WorldScreen.h"

namespace game {

void LevelScreen::handlePausePopup() {
    if (_isBriefing)
        onWorldClick();
    else if (_warning)
        onCloseWarning();
    else
        GameScreen::handlePausePopup();
}

std::shared_ptr<PausePopup> LevelScreen::makePausePopup() {
    return std::make_shared<PausePopup>(pauseActions([this] { onWarn(Exit::Restart); }, [this] { onWarn(Exit::Quit); }),
                                        _iLevel);
}

void LevelScreen::onWarn(Exit exit) {
    if (_isMissionSuccess) {
        leave(exit);
        return;
    }
    _pausePopup->isVisible = false;
    _warning = add<LifeWarningPopup>(
        exit, [this, exit] { leave(exit); }, [this] { onCloseWarning(); });
}

void LevelScreen::onCloseWarning() {
    playSound("sndUIBack");
    discard(_warning);
    _pausePopup->isVisible = true;
}

/// No result screen follows, so the win is recorded or the life is taken here.
void LevelScreen::leave(Exit exit) {
    if (_isMissionSuccess) {
        player().recordWin(_iLevel, _starBar->nbStars());
        saveProfile();
    }
    // The new briefing is built before the life goes, so that the last life buys a replay too.
    if (exit == Exit::Restart)
        WorldScreen::onLaunchLevel(_iLevel);
    if (!_isMissionSuccess)
        LifeRules::loseLife();
    if (exit == Exit::Quit)
        onWorldClick();
}

void LevelScreen::onWorldClick() {
    playSound("sndUIBack");
    goToWorld();
}

void LevelScreen::onLaunchRewarded(KlnButton& button) {
    playSound("sndUIBtnClick");
    button.setEnabled(false);
    const auto offerAgain = [&button, life = OwnerRef(button)] { life.call([&button] { button.setEnabled(true); }); };
    Registry::dorvAds->showRewarded({*this, DorvAds::ADD_LIFE, 1, [this] { goToLevel(_iLevel); }, offerAgain});
}

void LevelScreen::onRefillClick() const {
    playSound("sndUIBtnClick");
    // The clock may have brought lives back since the briefing last looked at it. They are not sold at the price of
    // all five: the level's new briefing shows them.
    LifeRules::creditEarnedLives();
    if (player().latestNbLives == 0)
        LifeRules::refillLives();
    goToLevel(_iLevel);
}

} // namespace game
