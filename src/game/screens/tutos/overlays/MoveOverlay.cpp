/*
 * Locks the level except for the lesson's target tiles, and points at these. Unless stopWaiting()
 * is called first, the board settling leads to conclusion(), which unlocks the level and removes
 * the overlay.
 */
#include "game/screens/tutos/overlays/MoveOverlay.h"

#include "platform/time/Tween.h"

namespace game {

MoveOverlay::MoveOverlay(LevelScreen& level, std::string invitation) : LevelOverlay(level) {
    // Locks everything first; the loop then frees the targets alone.
    setLevelInteractive(false);
    const Hole tileHole("TopMask", board().scaleX);
    std::vector<Hole> holes;
    for (const Cell cell : lesson().targets()) {
        board().tileAt(cell)->setInteractive(true);
        holes.push_back(tileHole.around(centerOf(cell)));
    }
    keepTextOffBoard(/*mayCoverBoosters=*/true);
    pointAt(holes, std::move(invitation));

    board().settled.connect(*this, [this] { conclusion(); });
    board().ended.connect(*this, [this] { conclusion(); });
}

void MoveOverlay::stopWaiting() {
    // The ended signal stays connected, so the end of the game still closes the overlay.
    board().settled.disconnect(*this);
    setTargets({});
}

void MoveOverlay::handBack(double delay, double fadeSeconds) {
    KlnCore::stage->on(EventType::PointerDown, *this, [this] { conclusion(); });
    tween(*this, fadeSeconds).delay(delay).fadeTo(0).onComplete(*this, [this] { conclusion(); });
}

void MoveOverlay::conclusion() {
    setLevelInteractive(true);
    discard(*this);
}

void MoveOverlay::setLevelInteractive(bool isInteractive) {
    for (const TilePtr& tile : board().field().tiles())
        tile->setInteractive(isInteractive);
    level().pauseBtn()->isPointerEnabled = isInteractive;
    // Null in a level without boosters.
    if (Boosters* boosters = level().boosters())
        boosters->setInteractive(isInteractive);
}

} // namespace game
