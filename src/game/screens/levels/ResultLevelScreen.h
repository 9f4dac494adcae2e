#pragma once

#include "game/TextKey.h"
#include "game/screens/ResultScreen.h"
#include "game/screens/Routes.h"
#include "game/screens/levels/ResultStars.h"

namespace game {

/// The end of a level. On arrival a win is recorded and opens the next level, and a failure costs a life.
class ResultLevelScreen : public ResultScreen {
public:
    explicit ResultLevelScreen(const LevelOutcome& outcome);

    void checkFullScreenAd() override;

private:
    void onAddedToStage() override;
    void showWin();
    void showFailure();
    void addTitle(TextKey verdict);
    void addWorldButton(double left);
    void addNextButton();

    void onPlay() override;
    void onCombo() override;
    void onWorld();
    void showLastLevelPopup();
    Bitmap getSharedBitmapData() const override;

    LevelOutcome _outcome;
    /// Null after a failure.
    std::shared_ptr<ResultStars> _stars;
};

} // namespace game
