/*
 * Builds the display objects of one board and keeps a grid of slots that ties a cell to its tile,
 * flash and emitter. The constructor fills the slots from the starting cells, adds the frame and
 * takes the layout size before anything moves. Later changes come in two steps: addTile, takeOff
 * and affectAbove update the grid at once, while the pictures stay where they are until dropTiles
 * tweens them down. Queries therefore describe the settled board even while tiles are still
 * falling.
 */
#include "game/tilemap/Playfield.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "platform/time/Tween.h"

#include <utility>

namespace game {
namespace {

constexpr double SPACING = 70;
constexpr double FALL_SECONDS = 0.5;
constexpr double DROP_IN_HEIGHT = 100;
constexpr double DROP_IN_SECONDS = 0.25;
constexpr double ARMED_SCALE = 1.25;
constexpr double ARMING_SECONDS = 0.25;
constexpr double BACKDROP_FADE_SECONDS = 0.25;

Point measureTile() {
    const Tile refTile({});
    return {refTile.width(), refTile.height()};
}

} // namespace

Playfield::Playfield(const Cells& start, const BoardSetup& setup)
    : _spacing(scaled(SPACING)), _tileSize(measureTile()), _slots(start.nbCols(), start.nbRows()) {
    CellList solidCells = start.cellsByColumn();
    // Holes are dropped here, so their slots stay empty. That emptiness is how cells() recognises
    // a hole later.
    std::erase_if(solidCells, [&](Cell cell) { return start[cell].isHole; });
    // A cell that is not a hole must start with a tile, because value() throws on an empty
    // optional.
    for (const Cell cell : solidCells)
        addCell(cell, start[cell].tile.value(), setup.patternGrid.valueOr(cell, cellCode::PLAIN));
    if (!setup.specialGrid.isEmpty() && !solidCells.empty())
        addFrame(solidCells);

    // Measured before dropIn lifts the tiles, so the opening animation cannot affect the layout.
    _layoutWidth = _gameSprite->width() - _tileSize.x / 4;
    _layoutHeight = height();
    if (setup.fallOnStartUp)
        dropIn();
}

void Playfield::addCell(Cell cell, const TileState& state, int patternColor) {
    _slots[cell].flash = _gameSpriteShadow->add<TileBG>(centerOf(cell));
    // The emitter is a direct child of the field, added after the three layers, so its particles
    // are drawn over the tiles and registerEmitters can find it among the children.
    _slots[cell].emitter = add<CellEmitter>(placeTile(cell, state));
    if (isColor(patternColor))
        _gameSpritePattern->add<TileBGPattern>(centerOf(cell), patternColor);
}

void Playfield::addFrame(const CellList& solidCells) {
    // Looking only right and down meets a neighbouring pair once: two cells side by side give one
    // joint piece and two cell pieces.
    std::vector<Point> centers;
    // First a piece across each joint, so that only the outer corners of the frame stay round.
    for (const Cell cell : solidCells)
        for (const Cell next : {cell + toward::RIGHT, cell + toward::DOWN})
            if (tileAt(next))
                centers.push_back((centerOf(cell) + centerOf(next)) * 0.5);
    std::ranges::transform(solidCells, std::back_inserter(centers), [this](Cell cell) { return centerOf(cell); });
    _bmpTopTiles = std::make_shared<BoardFrame>(centers);
    addChildAt(_bmpTopTiles, 0);

    // A piece is centred on its tile, so it sticks out by half the difference in size: a piece of
    // 90 around a tile of 70 reaches 10 further on a side.
    const Point reach = Rect::fromSize(_bmpTopTiles->pieceSize()).center() - _tileSize * 0.5;
    const auto hasCellIn = [&](int Cell::*axis, int line) { return std::ranges::count(solidCells, line, axis) > 0; };
    _overhang = {.top = hasCellIn(&Cell::row, 0) ? reach.y : 0,
                 .bottom = hasCellIn(&Cell::row, _slots.nbRows() - 1) ? reach.y : 0,
                 .left = hasCellIn(&Cell::col, 0) ? reach.x : 0,
                 .right = hasCellIn(&Cell::col, _slots.nbCols() - 1) ? reach.x : 0};
}

// Expects a cell without a tile, since assigning the slot would let go of the old tile while its
// picture stayed in the layer. The handlers hold a plain reference and do not prolong the tile's
// life.
Tile& Playfield::placeTile(Cell cell, const TileState& state) {
    Tile& tile = *(_slots[cell].tile = std::make_shared<Tile>(state));
    tile.cell = cell;
    tile.setPosition(centerOf(cell));
    // Before it reaches the stage, where a clip that nobody listens to stops taking the pointer.
    tile.on(EventType::PointerOver, *this, [this, &tile] { tileEntered.emit(tile); });
    tile.unscrewed.connect(*this, [this, &tile] { tileUnscrewed.emit(tile); });
    return *_gameSprite->addChild(_slots[cell].tile);
}

void Playfield::dropIn() {
    for (const TilePtr& tile : tiles()) {
        // The target is read while the tile is still at rest. Lifting it first would make the
        // raised position the target.
        tween(*tile, DROP_IN_SECONDS).to(Property::Y, tile->y).fadeTo(1).ease(ease::bounceOut);
        tile->y -= scaled(DROP_IN_HEIGHT);
        tile->alpha = 0;
    }
}

Cells Playfield::cells() const {
    Cells cells(_slots.nbCols(), _slots.nbRows());
    for (const Cell cell : _slots.cellsByRow()) {
        const Slot& slot = _slots[cell];
        // An emptied cell and a hole both lack a tile. The flash tells them apart, since only
        // solid cells are given one.
        cells[cell] = {.tile = slot.tile ? std::optional(slot.tile->state()) : std::nullopt, .isHole = !slot.flash};
    }
    return cells;
}

Tile* Playfield::tileAt(Cell cell) const {
    return _slots.contains(cell) ? _slots[cell].tile.get() : nullptr;
}

// The list shares ownership, so a caller can loop over it while the slots change.
std::vector<TilePtr> Playfield::tiles() const {
    std::vector<TilePtr> tiles;
    for (const Cell cell : _slots.cellsByRow())
        if (_slots[cell].tile)
            tiles.push_back(_slots[cell].tile);
    return tiles;
}

Point Playfield::centerOf(Cell cell) const {
    // With a spacing of 70, column 2 and row 1 give the corner (140, 70), to which half a tile is
    // added.
    return Point{cell.col * _spacing, cell.row * _spacing} + _tileSize * 0.5;
}

void Playfield::addTile(const NewTile& newTile) {
    // Only the picture is raised: height 1 puts its centre at -70 and height 2 at -140, before
    // scaling. The tile already belongs to its final cell.
    placeTile(newTile.place.cell, newTile.state).y = -_spacing * newTile.place.height;
}

void Playfield::takeOff(Tile& tile) {
    // The tile must still be on the board, as its old cell is used as an index below. Clearing the
    // slot does not destroy a tile that the tile layer still holds.
    const Cell emptied = std::exchange(tile.cell, Tile::OFF_BOARD);
    tile.setInteractive(false);
    _slots[emptied].tile = nullptr;
    affectAbove(emptied);
}

void Playfield::affectAbove(Cell cell) {
    Cells settled = cells();
    // The rules work on a copy and report the moves, which are replayed here in order. Only tiles
    // travel; flashes and emitters stay with their cells. The qualifier is needed because the bare
    // name would find this method.
    for (const auto [from, to] : game::affectAbove(settled, cell)) {
        _slots[to].tile = std::move(_slots[from].tile);
        _slots[to].tile->cell = to;
    }
}

void Playfield::dropTiles() {
    // A centre is compared with the top edge of its cell, so a tile at rest is left alone. For row
    // 3 that edge is at 210; a tile 70 high waiting one row up has its centre at 175 and falls.
    for (const TilePtr& tile : tiles())
        if (tile->y < tile->cell.row * _spacing)
            tween(*tile, FALL_SECONDS).to(Property::Y, centerOf(tile->cell).y).ease(ease::bounceOut);
}

void Playfield::addFX(ComboId id, Cell origin, int color) {
    _lineEffects.addFX(*_gameSpriteShadow, id, centerOf(origin), _spacing, color);
}

void Playfield::setBoosterFeedback(bool activate) {
    for (const TilePtr& tile : tiles()) {
        // Even an instant tween takes the scale over from a growth under way, and it leaves a fall alone.
        tween(*tile, activate ? ARMING_SECONDS : 0).scaleTo(activate ? ARMED_SCALE : 1);
        if (!activate)
            tile->setScale(1);
    }
}

void Playfield::fadeOutBackdrop() {
    tween(*_gameSpritePattern, BACKDROP_FADE_SECONDS).fadeTo(0);
    if (_bmpTopTiles)
        tween(*_bmpTopTiles, BACKDROP_FADE_SECONDS).fadeTo(0);
}

void Playfield::registerEmitters() {
    for (const NodePtr& child : children())
        if (auto* emitter = dynamic_cast<KlnEmitter*>(child.get()))
            KlnCore::registerAnimatedClip(*emitter);
}

void Playfield::updateDalto() {
    for (const Cell cell : _slots.cellsByRow()) {
        if (_slots[cell].tile)
            _slots[cell].tile->updateDalto();
        // Tested apart from the tile, because an emptied cell still has its flash.
        if (_slots[cell].flash)
            _slots[cell].flash->updateDalto();
    }
}

void Playfield::dispose() {
    _lineEffects.dispose();
    discardChildren(*this);
    _slots = {};
    _bmpTopTiles = nullptr;
}

} // namespace game
