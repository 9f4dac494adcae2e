#pragma once

#include "game/Game.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// What the player has done on one board so far. An array's elements go by its name and their index ("nbColor3").
struct UpdateMissionVO {
    struct Counter {
        std::string name;
        int value;
    };

    /// Tiles hit, by colour, whether or not they left the board.
    std::array<int, 5> nbColor = {};
    /// Combo-only tiles removed, by combo id.
    std::array<int, 8> nbCombo = {};
    int nbLock = 0;
    int nbAnyComb = 0;
    /// Tiles that lost their last screw.
    int nbScrews = 0;
    /// Shapes, square clears, and uses of the Line and OneColor boosters.
    int nbCombos = 0;
    /// Tiles hit, grey ones included.
    int nbTiles = 0;
    /// Stays 0: a score objective reads the screen's own score.
    int score = 0;

    /// Every counter, in the order above.
    std::vector<Counter> counters() const;
    /// Throws std::out_of_range for an unknown name.
    int counter(std::string_view name) const;
    /// The counter that answers a collect type: "ObjLock" is answered by "nbLock".
    int collected(std::string_view collectType) const;
};

} // namespace game
