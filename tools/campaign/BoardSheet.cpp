/*
 * Opens each level of a range in turn on one shared arena, photographs its first screen with the
 * level's number written on it, and pastes the half-size pictures row by row into a single bitmap.
 * Each picture is taken and drawn before the next level opens.
 */
#include "BoardSheet.h"

#include "game/hud/kit/Texts.h"

#include <cmath>
#include <cstdlib>

namespace campaign {

using namespace game;

namespace {

/// For the screen to fade in and show its HUD.
constexpr double OPENING_SECONDS = 1;
constexpr double ZOOM = 0.5;
constexpr double NUMBER_SIZE = 56;
constexpr Point NUMBER_POSITION = {12, 720};

Bitmap photograph(bot::Arena& arena, int level) {
    addText(arena.open(level, 0), std::to_string(level), {.size = NUMBER_SIZE, .bold = true}, NUMBER_POSITION);
    arena.wait(OPENING_SECONDS);
    return runtime().screenshot();
}

} // namespace

Bitmap drawBoardSheet(bot::Arena& arena, int firstLevel, int lastLevel) {
    const int nbLevels = lastLevel - firstLevel + 1;
    // Ten levels give ceil(3.16) = 4 columns and (10 + 3) / 4 = 3 rows, so the last row may stay
    // partly empty.
    const int nbColumns = static_cast<int>(std::ceil(std::sqrt(nbLevels)));
    const int nbRows = (nbLevels + nbColumns - 1) / nbColumns;
    const int width = static_cast<int>(runtime().stage().size().width * ZOOM);
    const int height = static_cast<int>(runtime().stage().size().height * ZOOM);

    Bitmap sheet(nbColumns * width, nbRows * height);
    for (int i = 0; i < nbLevels; ++i) {
        const std::div_t place = std::div(i, nbColumns);
        const Matrix matrix = {.a = ZOOM, .d = ZOOM, .tx = 1.0 * place.rem * width, .ty = 1.0 * place.quot * height};
        sheet.draw(photograph(arena, firstLevel + i), {.matrix = matrix});
    }
    return sheet;
}

} // namespace campaign
