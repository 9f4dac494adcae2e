/*
 * Looks up the script of a demonstration in one table, which is built on the first call and lives
 * until the program ends, so callers may keep the reference. Each entry pairs a small board with
 * the cells to tap on it.
 */
#include "game/hud/demos/DemoScript.h"

#include <map>

namespace game {

const DemoScript& scriptOf(Lesson::Demonstration demonstration) {
    using enum Lesson::Demonstration;
    using namespace cellCode;
    constexpr auto rows = Grid<int>::fromRows;
    static const CellList LINE = {{0, 0}, {1, 0}, {2, 0}};
    // Cells are column first, then row. In First, the row 1 0 1 1 2 is tapped at columns 0, 2 and
    // 3, which picks the three 1s and skips the 0. Screw taps two rows of three, so it makes two
    // moves.
    static const std::map<Lesson::Demonstration, DemoScript> SCRIPTS = {
        {First,
         {.text = TUTO_FIRST,
          .layout = {.boardTop = -24, .textMiddle = 96},
          .colors = rows({{1, 0, 1, 1, 2}}),
          .taps = {{0, 0}, {2, 0}, {3, 0}}}},
        {Combo,
         {.text = TUTO_COMBO,
          .layout = {.boardTop = -14, .textMiddle = 100},
          .colors = rows({{0, 0, 0}}),
          .cellCodes = rows({{PLAIN, PLAIN, COMBO_ONLY + CB_HORIZONTAL}}),
          .taps = LINE}},
        {AnyCombo,
         {.text = TUTO_ANY_COMBO,
          .layout = {.boardTop = -24, .textMiddle = 96},
          .colors = rows({{0, 0, 0}}),
          .cellCodes = rows({{PLAIN, PLAIN, ANY_COMBO}}),
          .taps = LINE}},
        {Lock,
         {.text = TUTO_LOCK,
          .layout = {.boardTop = -24, .textMiddle = 96},
          .colors = rows({{0, 0, 0, 1, 2}}),
          .cellCodes = rows({{PLAIN, PLAIN, PLAIN, LOCK, PLAIN}}),
          .taps = LINE}},
        {Screw,
         {.text = TUTO_SCREW,
          .layout = {.boardTop = -40, .textMiddle = 122},
          .colors = rows({{2, 2, 2, 3, 0}, {1, 1, 1, 0, 4}}),
          .cellCodes = rows({{PLAIN, PLAIN, PLAIN, PLAIN, PLAIN}, {PLAIN, PLAIN, PLAIN, PLAIN, SCREWED}}),
          .refillColors = rows({{0, 1, 2, 3, 4}}),
          .taps = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}}}},
    };
    // A demonstration without an entry throws std::out_of_range.
    return SCRIPTS.at(demonstration);
}

} // namespace game
