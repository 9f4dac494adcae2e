#pragma once

#include "game/hud/Chrono.h"
#include "game/hud/Deck.h"
#include "game/hud/Moves.h"
#include "game/hud/Multiplier.h"
#include "game/hud/Score.h"
#include "game/hud/popups/PausePopup.h"
#include "game/meta/GameOutcome.h"
#include "game/screens/DorvScreen.h"
#include "game/tilemap/GameMap.h"

namespace game {

/// A board under its HUD, with the pause and the end of the game. By itself it plays the two score-attack modes; levels
/// and lessons derive from it and set up pieces of their own.
class GameScreen : public DorvScreen, public BoardHost {
public:
    /// Every play screen counts as a game played.
    explicit GameScreen(GameType gameType);

    GameType gameType() const { return _gameType; }

    // The pieces exist once the screen is on the stage. A game has moves or a clock, and a lesson has no deck and no
    // pause button.
    GameMap& gameMap() const { return *_gameMap; }
    Score& score() const { return *_score; }
    Moves* moves() const { return _moves.get(); }
    Chrono* chrono() const { return _chrono.get(); }
    Deck* deckView() const { return _deck.get(); }
    KlnButton* pauseBtn() const { return _pauseBtn.get(); }
    Picture* bgHUD() const { return _bgHUD.get(); }

    /// For the pause button and the back key: pauses the game, or resumes it.
    virtual void handlePausePopup();
    void update() override;

    DeckSlots deck() const override;
    void addPoints(int points) override;
    void spendMove() override;
    bool countsMoves() const override { return _gameType == GameType::Moves; }
    std::optional<double> multiplierProgress() const override;
    void setMultiplierProgress(double progress) override { _multiplier->setProgress(progress); }
    void onSettled() override { checkOutOfMovesSoon(); }
    void onGameEnded() override;

protected:
    /// The room kept around the board and under the HUD, in reference units.
    static constexpr double GAP_UI = 10;

    /// Builds the screen's pieces.
    virtual void onAddedToStage();

    /// Adds a piece at that many reference units from the left. It is invisible until `onMaskDisplayed`.
    template <class Piece>
    std::shared_ptr<Piece> addToHud(std::shared_ptr<Piece> piece, double left = 0) {
        piece->x = scaled(left);
        piece->alpha = 0;
        _hud.push_back(piece);
        return addChild(std::move(piece));
    }
    void addHudBackground(std::string_view symbol);
    void addMultiplier();
    /// Whichever of the two the game type calls for.
    void addChronoMoves(int nbSeconds, int nbMoves, double left);
    void addPauseBtn();
    /// Puts the background, the deck and the moves or the clock at that height, in pixels.
    void placeHudBand(double top);
    /// Shrinks the board if the stage is too narrow for it, or if it is higher than that many pixels.
    void fitGameMap(double maxHeight);
    /// Centres the board, with its top at that height in pixels.
    void centerGameMap(double top);

    /// Slides the HUD in.
    void onMaskDisplayed();
    /// Fades the HUD out, plays the board's closing animation and goes on to the results.
    virtual void closeGame();
    virtual void gotoResults();
    virtual void onMovesEnded() { _gameMap->setGameEnded(true); }

    virtual std::shared_ptr<PausePopup> makePausePopup();
    /// Follows a change of the colour-blind setting.
    virtual void updateDalto() { _gameMap->updateDalto(); }
    /// Those of any pause, with the given ways out.
    PauseActions pauseActions(std::function<void()> onRestartCB, std::function<void()> onHomeClickCB);

    std::shared_ptr<GameMap> _gameMap;
    std::shared_ptr<Score> _score;
    std::shared_ptr<Moves> _moves;
    std::shared_ptr<Chrono> _chrono;
    std::shared_ptr<Deck> _deck;
    std::shared_ptr<Multiplier> _multiplier;
    /// Made at the first pause. Hiding it does not resume the game.
    std::shared_ptr<PausePopup> _pausePopup;
    /// From then on the clock runs, whenever the game is neither paused nor ended.
    bool _isClockReleased = false;

private:
    void initialize() final;
    void placeHUDItems();
    void setPaused(bool isPaused);
    /// Paused, or under a notice about the save.
    bool isHeld() const;
    void checkOutOfMovesSoon() const;
    /// Once its moves or its seconds have run out, a score-attack game counts, whether or not its result screen comes.
    void countEndedGame();

    GameType _gameType;
    std::optional<GameOutcome> _outcome;
    std::vector<NodePtr> _hud;
    std::shared_ptr<Picture> _bgHUD;
    ButtonPtr _pauseBtn;
    bool _isPaused = false;
};

} // namespace game
