#pragma once

#include "game/Game.h"
#include "kiln/ui/KlnBar.h"

namespace game {

/// A bar in the current theme, made of the symbols `family` + "Start", "Fill", "End" and "BG".
class ThemedBar : public KlnBar {
public:
    /// In reference units. The background sticks out above and to the left of the bar by `rim`.
    struct Measures {
        int length;
        int height;
        int rim = 0;
    };

    ThemedBar(const std::string& family, const Measures& measures);
};

} // namespace game
