#pragma once

#include "game/tilemap/rules/ComboIds.h"

namespace game {

/// Colours count from 0.
constexpr int NB_COLORS = 5;
/// The type of a locked or void tile.
constexpr int GREY = -1;

constexpr bool isColor(int value) {
    return value >= 0 && value < NB_COLORS;
}

/// What a level's map can say of a cell. Below PLAIN, the code is the tile's colour; an unknown code reads as PLAIN.
namespace cellCode {
constexpr int PLAIN = 5;
constexpr int HOLE = 6;
/// A lock with the count 1; the next four codes count up to 5.
constexpr int LOCK = 7;
/// Plus a combo id: a tile that only this combo removes.
constexpr int COMBO_ONLY = 12;
constexpr int ANY_COMBO = 20;
constexpr int SCREWED = 21;
constexpr int TIRES = 22;
} // namespace cellCode

/// All that the rules know of a tile.
struct TileState {
    /// A colour, or GREY.
    int type = 0;
    int lockedTimes = 0;
    /// A screwed tile neither falls nor lets others pass.
    int nbScrews = 0;
    /// Tires stop the straight lines.
    int nbTires = 0;
    /// The one combo that may remove the tile.
    int reqCombo = NO_COMBO;
    /// Only a combo or a square that the tile is part of removes it.
    bool isAnyComb = false;
    bool isVoid = false;

    /// `color` applies unless the code fixes another or makes the tile grey.
    static TileState fromCode(int code, int color);

    bool isLocked() const { return lockedTimes > 0; }
    bool isScrewed() const { return nbScrews > 0; }
    bool isComboOnly() const { return reqCombo != NO_COMBO; }
    /// The player may select it.
    bool isFree() const { return !isLocked() && !isScrewed(); }

    bool operator==(const TileState&) const = default;
};

} // namespace game
