#pragma once

#include "game/hud/kit/Buttons.h"
#include "game/meta/GameType.h"
#include "game/screens/DorvScreen.h"
#include "platform/scene/Picture.h"

namespace game {

/// The end of a score-attack game, which pays a coin for every thousand points. A level's result derives from it and
/// lays the shared pieces out its own way.
class ResultScreen : public DorvScreen {
public:
    ResultScreen(int score, GameType gameType) : _score(score), _gameType(gameType) {}

    /// May ask for an interstitial. Only a level's result has buttons that do so.
    virtual void checkFullScreenAd();
    /// Asks for a rating. The game never does so by itself.
    void addRatingPopup();

protected:
    /// Builds the screen's pieces.
    virtual void onAddedToStage();
    virtual void onPlay();
    virtual void onCombo();
    virtual Bitmap getSharedBitmapData() const;

    // Positions are reference units.
    /// A band across the whole stage.
    std::shared_ptr<Picture> addScoreBG(std::string_view symbol);
    /// A centred line.
    static std::shared_ptr<KlnText> addLine(Container& parent, std::string text, double size, double top,
                                            std::optional<Rgb> color = WHITE);
    /// The tab that hangs from the band, under a row of buttons.
    void addApron(std::string_view symbol, double top);
    void addShareButton(double top);
    void addShopButton(Point position);
    void addRestartButton();
    static void requestInterstitial();

    int _score;

private:
    void initialize() final;
    void recordScore();
    void addTexts(Container& parent) const;
    void addButtons();

    GameType _gameType;
    bool _isNewHighScore = false;
};

} // namespace game
