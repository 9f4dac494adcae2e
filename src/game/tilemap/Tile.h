#pragma once

#include "game/tilemap/rules/Cells.h"
#include "game/tilemap/rules/Impact.h"
#include "kiln/core/KlnClip.h"

namespace kiln {
class KlnText;
}

namespace game {

/// One piece of the board, centred on its position: its picture, and an overlay for each special state. It takes the
/// pointer only on a disc smaller than its cell, so that a finger can slide diagonally between two others.
class Tile : public KlnClip {
public:
    static constexpr Cell OFF_BOARD = {-1, -1};

    explicit Tile(const TileState& state);

    /// Follows the tile as soon as it starts to fall, ahead of its picture.
    Cell cell = OFF_BOARD;
    /// The last screw has come off.
    Signal<> unscrewed;

    const TileState& state() const { return _state; }
    int type() const { return _state.type; }
    bool isOnBoard() const { return cell != OFF_BOARD; }

    void setColor(int tileType);
    void setReqCombo(int reqCombo);
    /// A lock turns the tile grey for good. At 0 it breaks.
    void setLockedTimes(int lockedTimes);
    void setLocked(bool isLocked) { setLockedTimes(isLocked ? 1 : 0); }
    void setAnyComb(bool isAnyComb);
    void setNbScrews(int nbScrews);
    void setNbTires(int nbTires);

    bool selected() const { return _isSelected; }
    void setSelected(bool isSelected);

    /// Shakes, and loses a screw if the blast was next to it.
    void sufferImpact(const Impact& impact);
    /// Follows a change of the colour-blind setting.
    void updateDalto();

    void dispose() override;

private:
    using Overlay = std::shared_ptr<Picture>;

    void showPicture();
    /// Makes the overlay on top of the others if there is none yet.
    void showOverlay(Overlay& overlay, BitmapPtr art);
    void showLockCount();
    void addHitDisc();

    /// Stops a piece's shake and puts it where it belongs.
    void putToRest(Node& piece) const;
    double restingDrop(const Node& piece) const;
    void shake(Node& piece, Point offset, Point squash) const;

    TileState _state;
    bool _isSelected = false;
    Overlay _selectedDot;
    Overlay _reqComboBmp;
    Overlay _lockedTimedBmp;
    std::shared_ptr<KlnText> _txtTimes;
    Overlay _anyComboBmp;
    Overlay _screwedBmp;
    Overlay _tiredBmp;
};

using TilePtr = std::shared_ptr<Tile>;

} // namespace game
