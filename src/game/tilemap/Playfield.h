#pragma once

#include "game/tilemap/BoardFrame.h"
#include "game/tilemap/TileBG.h"
#include "game/tilemap/fx/CellEmitter.h"
#include "game/tilemap/fx/LineEffects.h"
#include "game/tilemap/rules/TileSupply.h"

namespace game {

/// All that one set-up of a board builds, back to front: the frame, the flashes and beams, the pattern marks, the
/// tiles, the particles. It knows which tile is in which cell and decides nothing. Its origin is the top left of the
/// tile of cell (0, 0).
class Playfield : public Container, public IDisposable {
public:
    /// In pixels. A side whose outer row or column has no cell has none.
    struct Overhang {
        double top = 0;
        double bottom = 0;
        double left = 0;
        double right = 0;
    };

    Playfield(const Cells& start, const BoardSetup& setup);

    /// The pointer has landed on a tile or slid onto it.
    Signal<Tile&> tileEntered;
    Signal<Tile&> tileUnscrewed;

    /// A copy of the present state, in which falling tiles have arrived already.
    Cells cells() const;
    /// Null outside the board and where there is no tile.
    Tile* tileAt(Cell cell) const;
    /// Those in a cell, in reading order.
    std::vector<TilePtr> tiles() const;
    Point centerOf(Cell cell) const;

    Container& gameSprite() const { return *_gameSprite; }
    /// Null without a special grid.
    BoardFrame* bmpTopTiles() const { return _bmpTopTiles.get(); }
    /// How far the frame reaches beyond the tiles.
    const Overhang& overhang() const { return _overhang; }
    /// For layout, as they were before anything moved: the tiles less a quarter of one, and everything.
    double layoutWidth() const { return _layoutWidth; }
    double layoutHeight() const { return _layoutHeight; }

    /// A hole has neither of these.
    TileBG& flashOf(Cell cell) const { return *_slots[cell].flash; }
    CellEmitter& emitterOf(Cell cell) const { return *_slots[cell].emitter; }

    /// It waits above the board until `dropTiles`.
    void addTile(const NewTile& newTile);
    /// Empties the tile's cell and lets the column settle. The picture stays in the tile layer.
    void takeOff(Tile& tile);
    /// Settles the column around a cell. The pictures wait for `dropTiles`.
    void affectAbove(Cell cell);
    /// Every tile that stands above its cell falls into it.
    void dropTiles();

    void addFX(ComboId id, Cell origin, int color);
    void addFullFX(Container& screen, const std::vector<int>& colors) { _lineEffects.addFullFX(screen, colors); }
    void setBoosterFeedback(bool activate);
    /// The frame and the pattern marks.
    void fadeOutBackdrop();

    void registerEmitters();
    /// The pattern marks keep their art.
    void updateDalto();
    /// Leaves a field without cells.
    void dispose() override;

private:
    /// All null for a hole.
    struct Slot {
        TilePtr tile;
        std::shared_ptr<TileBG> flash;
        std::shared_ptr<CellEmitter> emitter;
    };

    void addFrame(const CellList& solidCells);
    void addCell(Cell cell, const TileState& state, int patternColor);
    Tile& placeTile(Cell cell, const TileState& state);
    void dropIn();

    double _spacing;
    Point _tileSize;
    Grid<Slot> _slots;
    std::shared_ptr<BoardFrame> _bmpTopTiles;
    std::shared_ptr<Container> _gameSpriteShadow = add<Container>();
    std::shared_ptr<Container> _gameSpritePattern = add<Container>();
    std::shared_ptr<Container> _gameSprite = add<Container>();
    LineEffects _lineEffects;
    Overhang _overhang;
    double _layoutWidth = 0;
    double _layoutHeight = 0;
};

} // namespace game
