#pragma once

#include "game/meta/BoosterType.h"
#include "game/meta/UpdateMissionVO.h"
#include "game/tilemap/rules/Cells.h"

namespace platform {
class Node;
}

namespace game {

class Tile;

/// One entry of a collect objective, as the HUD shows it.
struct ObjectiveIcon {
    /// At scale 1, its origin at its top left.
    Node* icon = nullptr;
    /// 0 when the level has no such entry, and then the icon may be null.
    int qtyLeft = 0;
};

/// Everything that a board knows of the world around it. The defaults are those of a board that affects nothing, so a
/// demonstration only has to name its deck. Of these calls, only `onGameEnded` may dispose the board.
class BoardHost {
public:
    virtual ~BoardHost() = default;

    /// The shapes that count as combos. Asked at every move.
    virtual DeckSlots deck() const = 0;

    virtual void addPoints(int /*points*/) {}
    /// Three tiles were played. Boosters, squares and the automatic player are free.
    virtual void spendMove() {}
    /// The game is limited in moves rather than in time.
    virtual bool countsMoves() const { return false; }
    /// The combo gauge, from 0 to 1; nothing while it is inactive.
    virtual std::optional<double> multiplierProgress() const { return std::nullopt; }
    virtual void setMultiplierProgress(double /*progress*/) {}

    /// The board is at rest with no square to fire: after its set-up, and after every move or booster.
    virtual void onSettled() {}
    /// The game was declared ended and the board has come to rest. Comes once for each ending.
    virtual void onGameEnded() {}

    /// Sent after every clear, and also in the middle of one for a screw, an any-combo tile or an erased lock.
    virtual void updateMissionInfo(const UpdateMissionVO& /*counters*/) {}
    /// Only then may refills bring locks and any-combo tiles.
    virtual bool isCollectMission() const { return false; }
    /// By collect type, as in "ObjColor2".
    virtual ObjectiveIcon objectiveIcon(const std::string& /*collectType*/) const { return {}; }
    /// Picks the end animation; true outside levels.
    virtual bool isMissionSuccess() const { return true; }

    /// The booster that takes the next touched tile.
    virtual std::optional<BoosterType> activeBooster() const { return std::nullopt; }
    /// It is about to act: disarm it and take one from the stock.
    virtual void spendBooster(BoosterType /*type*/) {}

    /// The outcome of a pattern check, for each cell that asks for a colour.
    virtual void checkPatternCell(Cell /*cell*/, Tile& /*tile*/, bool /*playSound*/) {}
    virtual void uncheckPatternCell(Cell /*cell*/) {}
};

} // namespace game
