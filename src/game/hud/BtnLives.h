#pragma once

#include "game/hud/kit/Buttons.h"

namespace game {

/// The map's lives button: the count on a heart, and the time to the next life. A row of Lives feeds it.
class BtnLives : public Container {
public:
    BtnLives();

    /// A text that contains "-1" means that the lives are full.
    void updateTimer(const std::string& txtRemainingTime);
    void updateNbLives();

private:
    std::shared_ptr<KlnText> _count;
    std::shared_ptr<KlnText> _label;
    std::shared_ptr<KlnText> _time;
    std::shared_ptr<KlnText> _full;
};

} // namespace game
