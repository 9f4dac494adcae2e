#pragma once

#include "game/screens/tutos/TutoScreen.h"

namespace game {

/// The lesson of the square: three marked tiles are taken, those above fall into a square, and the square is pointed
/// out before it goes off.
class TutoScreen3 : public TutoScreen {
public:
    TutoScreen3();

private:
    void restart() override { goTo<TutoScreen3>(); }
    void onAddedToStage() override;
    void onMovesEnded() override {}
    void onGameEnded() override;
    /// Called once the board has flown away.
    void gotoResults() override;

    NodePtr addMarker(std::string_view symbol, Point center);
    void showSquare(const Groups& squares);
    void fireSquare(const Groups& squares);
    void finish();

    /// Over the tiles to take, then over the square.
    std::shared_ptr<Container> _markers;
    NodePtr _conclusion;
};

} // namespace game
