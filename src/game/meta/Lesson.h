#pragma once

#include "game/Locale.h"
#include "game/meta/BoosterType.h"
#include "game/tilemap/rules/Grid.h"

namespace game {

/// What a mission's tutorial text asks of the briefing and of the level screen.
struct Lesson {
    enum class Kind {
        None,
        /// The level gives the combo `number`, and has the player make it.
        ComboUnlocked,
        /// The level opens with the guided move `number`.
        ForcedMove,
        /// The briefing presents `booster`, and the level has the player use it.
        Booster,
        /// The briefing shows `demonstration` playing itself.
        Demonstration,
        /// The briefing shows the pattern to reproduce.
        Pattern,
        /// The briefing shows the text in place of the objective.
        Text
    };
    enum class Demonstration { First, AnyCombo, Lock, Screw, Combo };

    /// The tutorial text of a level that teaches nothing.
    static constexpr const char* NO_TUTORIAL = "0";

    /// Prose is recognised by comparison, so `language` must be the one that the text is in.
    static Lesson read(std::string_view tutorial, int language = Locale::lang);

    /// The cells that the lesson has the player tap: three for a move, one for a booster. There are none for the other
    /// kinds, nor for a number that has no lesson.
    CellList targets() const;

    Kind kind = Kind::None;
    /// What follows the text's last "_", whatever the kind; 0 when that is no number.
    int number = 0;
    BoosterType booster = BoosterType::Line;
    Demonstration demonstration = Demonstration::First;
};

} // namespace game
