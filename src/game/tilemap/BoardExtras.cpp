/*
 * Independent helpers: some play moves or animate tiles on the live board, others compute from the
 * cells or lists handed to them, and one hides the theme's background.
 */
#include "game/tilemap/BoardExtras.h"

#include "game/Registry.h"
#include "game/Skin.h"
#include "kiln/core/KlnCore.h"
#include "platform/time/Tween.h"

#include <utility>

namespace game {
namespace {

constexpr int AUTO_MATCH_REACH = 2;
constexpr double SHINE_LIFT = 10;
constexpr double SHINE_SECONDS = 0.5;
constexpr double SHINE_STAGGER = 0.1;

CellList partnersOf(const Cells& cells, const Tile& piece) {
    CellList partners = findTiles(cells, [&](const TileState& tile) { return tile.type == piece.type(); });
    std::erase_if(partners, [&](Cell cell) {
        const Cell away = cell - piece.cell;
        // The larger of the two distances counts, which makes a block of five by five cells around
        // the piece, without the piece itself.
        return cell == piece.cell || std::max(std::abs(away.col), std::abs(away.row)) > AUTO_MATCH_REACH;
    });
    return partners;
}

} // namespace

bool checkAutoMatches(GameMap& board, const Tile& piece) {
    const CellList partners = piece.type() == GREY ? CellList{} : partnersOf(board.cells(), piece);
    for (auto second = partners.begin(); second != partners.end(); ++second) {
        for (auto third = second + 1; third != partners.end(); ++third) {
            // A pair that makes no combo leaves the tiles alone, so the search can go on. After a
            // hit the partner list is out of date, so the search ends.
            if (board.detectComboAndRemoveTiles({piece.cell, *second, *third}, true)) {
                board.movePieces();
                return true;
            }
        }
    }
    return false;
}

void checkCtrlKey(GameMap& board, Tile& tile) {
    if (Registry::isControlDown)
        board.tapTile(tile);
}

void shineAllTiles(const GameMap& board) {
    const Cells cells = board.cells();
    for (const TilePtr& tile : board.field().tiles()) {
        // On 8 by 8 cells the bottom right tile gets 2, a delay of 0.2 s, and the top left one 16,
        // or 1.6 s. With 6 columns and 9 rows the top left tile gets 15, over the limit of 12, and
        // does not move.
        const int sweep = cells.nbCols() + cells.nbRows() - tile->cell.col - tile->cell.row;
        if (sweep <= 2 * cells.nbCols())
            tween(*tile, SHINE_SECONDS)
                .by(Property::Y, -scaled(SHINE_LIFT))
                .colorTo(ColorTransform::tint(0xFFFFFF))
                .delay(sweep * SHINE_STAGGER)
                .yoyo();
    }
}

void onFullBGEnded() {
    if (Skin::fullBG)
        Skin::fullBG->isVisible = false;
}

void affectAbove1(Cells& cells, Cell emptied) {
    const int top = segmentTop(cells, emptied);
    // From the bottom up, so that a tile finds the cell below it already vacated. With row 5
    // emptied and a hole in row 3, the tile of row 4 drops to 5 and that of row 2 to 4.
    for (Cell from = emptied + toward::UP; from.row >= top; --from.row) {
        const Cell below = from + toward::DOWN;
        const Cell to = cells[below].isHole ? below + toward::DOWN : below;
        if (cells[from].tile && cells.contains(to) && cells[to].isVacant())
            cells[to].tile = std::exchange(cells[from].tile, std::nullopt);
    }
}

std::string getMapString(const Cells& cells) {
    std::string text;
    for (const Cell cell : cells.cellsByRow()) {
        text += cells[cell].tile ? std::to_string(cells[cell].tile->type) : " ";
        if (cell.col == cells.nbCols() - 1)
            text += '\n';
    }
    return text + '\n';
}

double getRatioFreeTiles(const Cells& cells) {
    const CellList plain = findTiles(cells, [](const TileState& tile) {
        return !tile.isLocked() && !tile.isComboOnly() && !tile.isAnyComb && tile.nbTires == 0;
    });
    return static_cast<double>(plain.size()) / (cells.nbCols() * cells.nbRows());
}

TilePtr getBottomDownTile(const std::vector<TilePtr>& tiles) {
    // The minus sign gives the lowest row the smallest key: row 7, column 2 makes (-7, 2) and
    // beats row 6, column 0 with (-6, 0).
    const auto lowestThenLeftmost = [](const TilePtr& tile) { return std::pair(-tile->cell.row, tile->cell.col); };
    return tiles.empty() ? nullptr : std::ranges::min(tiles, {}, lowestThenLeftmost);
}

void removeUselessTiles(std::vector<TilePtr>& tiles) {
    std::erase_if(tiles, [](const TilePtr& tile) { return !tile->isOnBoard(); });
}

} // namespace game
