#pragma once

#include "game/hud/demos/TutoGameMap.h"

namespace game {

/// Shows one combo at work, whether the player owns it or not. It goes at the centre of a panel.
class DemoCombo : public TutoGameMap {
public:
    explicit DemoCombo(int comboType = CB_HORIZONTAL);
};

} // namespace game
