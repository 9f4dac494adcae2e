#pragma once

#include "game/hud/lessons/GuidedOverlay.h"

namespace kiln {
class KlnRectSlicer;
}

namespace game {

class PreLevelPopup;

/// Walks the player through equipping a new combo. The briefing's own controls do the work: it shields all but one of
/// them and, after each click, shows the step that matches the editor. If the player strays from the path it ends and
/// leaves every control free.
class TutoCombo : public GuidedOverlay {
public:
    /// It goes on top of the briefing, which must be in its place already. The combo is one of the second row.
    TutoCombo(int iCombo, PreLevelPopup& preLevelPopup);

private:
    void playStep();
    void onClickStage();
    /// The step that the editor stands at, or none when it is off the lesson's path.
    std::optional<std::size_t> stepOfEditor() const;

    int _iCombo;
    PreLevelPopup& _preLevelPopup;
    std::shared_ptr<KlnRectSlicer> _cover;
    std::size_t _step = 0;
};

} // namespace game
