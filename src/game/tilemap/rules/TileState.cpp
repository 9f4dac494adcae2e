/*
 * Reads a map code by its range and sets only the fields that it calls for.
 */
#include "game/tilemap/rules/TileState.h"

namespace game {
namespace {

constexpr int NB_SCREWS = 4;
constexpr int NB_TIRES = 3;

} // namespace

TileState TileState::fromCode(int code, int color) {
    using namespace cellCode;
    if (code == HOLE)
        return {.type = GREY, .isVoid = true};
    // Codes 7 to 11 lock 1 to 5 times: 9 gives 9 - 7 + 1 = 3.
    if (code >= LOCK && code < COMBO_ONLY)
        return {.type = GREY, .lockedTimes = code - LOCK + 1};
    // Codes 12 to 19 ask for combos 0 to 7, so 14 asks for combo 2.
    return {.type = isColor(code) ? code : color,
            .nbScrews = code == SCREWED ? NB_SCREWS : 0,
            .nbTires = code == TIRES ? NB_TIRES : 0,
            .reqCombo = code >= COMBO_ONLY && code < ANY_COMBO ? code - COMBO_ONLY : NO_COMBO,
            .isAnyComb = code == ANY_COMBO};
}

} // namespace game
