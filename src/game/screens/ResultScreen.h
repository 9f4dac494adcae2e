#pragma once

#include "game/hud/kit/Buttons.h"
#include "game/meta/GameOutcome.h"
#include "game/screens/DorvScreen.h"
#include "platform/scene/Picture.h"

namespace game {

/// The end of a score-attack game, which shows what the game has earned. A level's result derives from it, counts its
/// own score and lays the shared pieces out its own way.
class ResultScreen : public DorvScreen {
public:
    explicit ResultScreen(const GameOutcome& outcome) : _score(outcome.score), _game(outcome) {}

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
    void addTexts(Container& parent) const;
    void addButtons();

    GameOutcome _game;
};

} // namespace game
