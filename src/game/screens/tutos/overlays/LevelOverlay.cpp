#include "game/screens/tutos/overlays/LevelOverlay.h"

namespace game {
namespace {

constexpr double TEXT_BOX_Y = 650;
/// Above the top of the tiles.
constexpr double BAND_RISE = 16;
/// Added to the height of the board's frame.
constexpr double BAND_SLACK = 8;

} // namespace

LevelOverlay::LevelOverlay(LevelScreen& level) : GuidedOverlay(TEXT_BOX_Y), _level(level) {}

Point LevelOverlay::centerOf(Cell cell) const {
    return board().matrix().apply(board().field().centerOf(cell));
}

Rect LevelOverlay::boardBand() const {
    // A level with a lesson has a map, and so a frame.
    const double frameHeight = board().bmpTopTiles()->height() * board().scaleY;
    const Rect stage = coveredArea();
    return {stage.x, board().y - scaled(BAND_RISE), stage.width, frameHeight + scaled(BAND_SLACK)};
}

void LevelOverlay::keepTextOffBoard(bool mayCoverBoosters) {
    const Boosters* boosters = _level.boosters();
    if (boosters)
        keepTextClearOf(boosters->bounds());
    keepTextClearOf(board().bounds());
    if (boosters && !mayCoverBoosters && textBox().bounds().overlaps(boosters->bounds()))
        keepTextClearOf(board().bounds().united(boosters->bounds()));
}

} // namespace game
