#pragma once

#include "Studio.h"

namespace sheets {

/// A picture on which symbols are placed in cells, at the board's pitch.
class TileGrid {
public:
    TileGrid(const Studio& studio, int nbColumns, int nbRows, platform::Argb ground);

    /// Centres the picture on the cell.
    void put(const platform::Bitmap& picture, int column, int row);
    const platform::Bitmap& picture() const { return _picture; }

private:
    double _scale;
    platform::Bitmap _picture;
};

/// A symbol laid over a tile, at the size that the board gives it. No name means none.
struct Overlay {
    std::string symbol;
    double zoom = 1;
};

} // namespace sheets
