#pragma once

#include "game/Game.h"
#include "kiln/core/KlnClip.h"

namespace game {

/// What lies under a tile, centred on its position, with one frame for each colour.
class CellUnderlay : public KlnClip {
public:
    /// Its place at rest.
    double xIni;
    double yIni;

    /// Follows a change of the colour-blind setting.
    void updateDalto();

protected:
    using Art = BitmapPtr (*)(int color);

    CellUnderlay(Art art, Point home);

private:
    Art _art;
};

/// The coloured flash of a cell, hidden between uses.
class TileBG : public CellUnderlay {
public:
    explicit TileBG(Point home);

    /// A short throb under a tile that has been selected.
    void fxClicked(int color);
    /// A glow that lingers where a tile has left. It swells first under the square that caused it.
    void fxRemoved(int color, bool isSwelling);

private:
    void light(int color, double drop, double opacity, double scale);
};

/// The mark of the colour that a pattern asks for in a cell.
class TileBGPattern : public CellUnderlay {
public:
    TileBGPattern(Point home, int color);
};

} // namespace game
