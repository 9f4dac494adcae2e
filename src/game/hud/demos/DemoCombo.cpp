/*
 * Turns a combo's number into a script that TutoGameMap plays: a board of 5 by 5 with the combo's
 * shape in one colour, tapped cell by cell, on a scattered background.
 */
#include "game/hud/demos/DemoCombo.h"

#include "game/Registry.h"

namespace game {
namespace {

constexpr int SIDE = 5;
constexpr int SHAPE_COLOR = 0;
constexpr DemoScript::Layout LAYOUT = {
    .boardTop = -120, .textMiddle = -170, .nbTextLines = 2, .boardScale = 0.75, .window = {-186, -152, 372, 312}};

/// By combo id, in the order tapped.
constexpr std::array<Triple, NB_COMBOS> SHAPES = {{
    {{{0, 2}, {1, 2}, {2, 2}}},
    {{{2, 0}, {2, 1}, {2, 2}}},
    {{{1, 2}, {1, 3}, {2, 3}}},
    {{{2, 1}, {3, 1}, {3, 2}}},
    {{{1, 3}, {2, 2}, {3, 1}}},
    {{{1, 1}, {2, 2}, {3, 3}}},
    {{{2, 3}, {3, 3}, {3, 2}}},
    {{{1, 2}, {1, 1}, {2, 1}}},
}};

/// No two tiles of a colour touch, even by a corner, so that the shape stands out.
Grid<int> scatteredColors() {
    Grid<int> colors(SIDE, SIDE);
    // Neighbours in a row differ by 1, in a column by 2, and on the diagonals by 1 or 3, so more
    // than three colours are needed to keep equal ones apart.
    for (const Cell cell : colors.cellsByRow())
        colors[cell] = (cell.col + 2 * cell.row) % NB_COLORS;
    return colors;
}

DemoScript scriptOfCombo(int combo) {
    // A number outside the table throws here, before it is used as an index into hasCombo.
    const Triple& shape = SHAPES.at(combo);
    Grid<int> colors = scatteredColors();
    for (const Cell cell : shape)
        colors[cell] = SHAPE_COLOR;
    return {.text = player().hasCombo[combo] ? COMBO_PRESENTATION : UNLOCK_LATER,
            .layout = LAYOUT,
            .colors = colors,
            .refillColors = scatteredColors(),
            .taps = {shape.begin(), shape.end()},
            .combo = static_cast<ComboId>(combo)};
}

} // namespace

DemoCombo::DemoCombo(int comboType) : TutoGameMap(scriptOfCombo(comboType)) {}

} // namespace game
