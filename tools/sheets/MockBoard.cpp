/*
 * Draws a fixed board from two character maps of the same shape, one for the tiles and one for
 * what marks them. A first pass lays the trays and a second stacks each cell's effect, tile and
 * overlay. Both passes go through forEachCell, so they skip the same holes.
 */
#include "MockBoard.h"

#include "TileGrid.h"

#include <array>

using namespace platform;

namespace sheets {
namespace {

constexpr int SIDE = 7;
using Map = std::array<std::string_view, SIDE>;

constexpr char HOLE = ' ';
constexpr char GREY = 'g';
// Row first, then column. Both maps need SIDE strings of SIDE characters, as they are indexed
// without a check. A digit is the end of a tile symbol's name.
constexpr Map COLORS = {" 41023 ", "2033142", "1g402g0", "3214031", "0432410", "4102324", " 23401 "};

constexpr char SELECTED = '*';
constexpr char PATTERN = 'p';
constexpr Map MARKS = {".......", "..**...", ".l...L.", "...a...", "c.....t", ".Ss..d.", "...pp.."};
// A mark that is not listed here, such as '.', adds no overlay.
const std::map<char, Overlay> OVERLAYS = {
    {SELECTED, {"TileSelected"}}, {'l', {"TileLocked"}},   {'L', {"TileLockedTimed"}},
    {'a', {"ComboAny"}},          {'c', {"Combo2", 0.8}},  {'d', {"Combo4", 0.8}},
    {'t', {"TileTire1"}},         {'S', {"TileScrewed4"}}, {'s', {"TileScrewed2"}},
};

void forEachCell(const auto& visit) {
    for (int row = 0; row < SIDE; ++row)
        for (int column = 0; column < SIDE; ++column)
            if (COLORS[row][column] != HOLE)
                visit(column, row);
}

} // namespace

Bitmap drawMockBoard(const Studio& studio, std::size_t theme) {
    TileGrid grid(studio, SIDE, SIDE, studio.groundOf(theme));
    const Bitmap tray = studio.themed("TopMask", theme);
    // All trays go down before the first tile, so that no tray covers what spills over from a
    // neighbouring cell.
    forEachCell([&](int column, int row) { grid.put(tray, column, row); });
    forEachCell([&](int column, int row) {
        const char color = COLORS[row][column];
        const char mark = MARKS[row][column];
        // Drawn before the tile, so it shows only around and through it.
        if (mark == PATTERN)
            grid.put(studio.themed("Tile4FX", theme, 0, 1.5), column, row);
        const std::string tile = color == GREY ? "TileGrey" : std::string("Tile") + color;
        // Row 1, column 2 holds '3' and '*': Tile3 in state 1, then TileSelected over it.
        grid.put(studio.themed(tile, theme, mark == SELECTED ? 1 : 0), column, row);
        if (const auto overlay = OVERLAYS.find(mark); overlay != OVERLAYS.end())
            grid.put(studio.themed(overlay->second.symbol, theme, 0, overlay->second.zoom), column, row);
    });
    return grid.picture();
}

} // namespace sheets
