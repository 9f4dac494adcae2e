/*
 * Finds moves on a board by two separate routes. One takes aligned runs and keeps those whose
 * tiles accept the line as a combo; the other ignores position and picks random tiles of one
 * colour.
 */
#include "game/tilemap/rules/MoveSearch.h"

#include "game/tilemap/rules/Alignments.h"
#include "kiln/utils/KlnU.h"

#include <utility>

namespace game {
namespace {

bool isDoable(const Cells& cells, const CellList& run, ComboId line) {
    const auto holds = [&](const auto& test) {
        return std::ranges::any_of(run, [&](Cell cell) { return test(*cells[cell].tile); });
    };
    const auto asksFor = [&](int id) { return holds([id](const TileState& tile) { return tile.reqCombo == id; }); };
    if (holds(std::mem_fn(&TileState::isScrewed)))
        return false;
    // A run with a tile that asks for CB_HORIZONTAL passes as a horizontal line and fails as a
    // vertical one. If another of its tiles asks for CB_VERTICAL, it fails as both.
    return !holds(std::mem_fn(&TileState::isComboOnly)) ||
           (asksFor(line) && !asksFor(line == CB_HORIZONTAL ? CB_VERTICAL : CB_HORIZONTAL));
}

} // namespace

std::vector<Triple> getDoableCombos(const Cells& cells) {
    std::vector<Triple> combos;
    for (const auto& [line, alignment] : {std::pair(CB_HORIZONTAL, HORIZONTAL), std::pair(CB_VERTICAL, VERTICAL)})
        for (const CellList& run : getAlignedTileType(cells, std::span(alignment).first<3>()))
            if (isDoable(cells, run, line))
                combos.push_back({run[0], run[1], run[2]});
    return combos;
}

CellList getClickableTiles(const Cells& cells, int nbTiles, std::optional<int> type) {
    std::vector<std::size_t> colors = KlnU::shuffledIndices(NB_COLORS);
    // The wanted colour goes in front of the shuffled ones and so appears twice. The second try
    // changes nothing: it comes up only if the first found too few tiles.
    if (type)
        colors.insert(colors.begin(), *type);
    for (const std::size_t color : colors) {
        CellList tiles = findTiles(cells, [color](const TileState& tile) {
            // Compares by value, as the tile's type is signed and may be GREY, while the index is
            // unsigned.
            return std::cmp_equal(tile.type, color) && tile.isFree() && !tile.isAnyComb;
        });
        if (std::ssize(tiles) >= nbTiles) {
            // Shuffled before the cut, or the pick would be the first tiles that the search found.
            tiles = KlnU::shuffleArray(tiles);
            tiles.resize(nbTiles);
            return tiles;
        }
    }
    return {};
}

} // namespace game
