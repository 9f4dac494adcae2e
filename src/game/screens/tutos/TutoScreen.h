#pragma once

#include "game/TextKey.h"
#include "game/screens/GameScreen.h"

namespace game {

/// One text of a lesson, in the middle of a box as wide as the screen. Lengths are reference units.
struct LessonText {
    TextKey key;
    double top;
    double height;
};

/// What a lesson opens on.
struct LessonOpening {
    LessonText instruction;
    Grid<int> colors;
    /// In reference units.
    double boardTop;
};

/// The base of the lesson screens: an instruction and a small fixed board that allows one move, without a HUD.
class TutoScreen : public GameScreen {
protected:
    /// The opening must outlive the screen.
    explicit TutoScreen(const LessonOpening& opening) : GameScreen(GameType::Moves), _opening(opening) {}

    /// Opens this lesson anew, for the pause's Retry.
    virtual void restart() = 0;

    void onAddedToStage() override;
    void closeInput();
    NodePtr addLessonText(const LessonText& text);
    /// The parting words, and an OK button that fades in after that many seconds.
    void addEnd(double buttonDelay, std::function<void()> onOk);

    /// From now on the game starts on the map.
    static void recordLessonsSeen();

    NodePtr _instruction;

private:
    std::shared_ptr<PausePopup> makePausePopup() override;
    void addHiddenHud();
    void addBoard();

    const LessonOpening& _opening;
    /// Holds the texts and the button, so that those that come during a pause stay under its dialog.
    std::shared_ptr<Container> _captions;
};

} // namespace game
