#pragma once

#include "game/hud/kit/Widget.h"
#include "game/tilemap/rules/Grid.h"
#include "platform/scene/Picture.h"

namespace game {

/// A miniature of the colours to reproduce. A matched cell lights up, and so does the board's tile on it.
class Pattern : public Widget {
public:
    explicit Pattern(Grid<int> pattern);

    /// Marks a cell, with a sound if it was not marked yet, and brightens the tile that now stands on it, which is held
    /// weakly.
    void check(int col, int row, bool playSound = true, Node* refTile = nullptr);
    void uncheck(int col, int row);
    bool isChecked(int col, int row) const { return _cells[{col, row}].isChecked; }

    /// Follows a change of the colour-blind setting. The marks stay.
    void updateDalto();
    /// The unmarked miniature, drawn sharp at that scale.
    BitmapPtr getBmp(double scale = 1) const;

private:
    struct MiniCell {
        std::shared_ptr<Picture> picture;
        Point home;
        bool isChecked = false;
        std::optional<OwnerRef> tile;

        Node* litTile() const { return tile ? static_cast<Node*>(tile->get()) : nullptr; }
    };

    Grid<MiniCell> addCells(Container& parent, double scale) const;
    void releaseTile(MiniCell& cell);
    bool isLit(const Node& tile) const;

    Grid<int> _pattern;
    Grid<MiniCell> _cells;
};

} // namespace game
