/*
 * Applies a clear in a fixed order: it notes the tiles that are hit, lets a blast shake the
 * others, strikes the noted ones and starts the exit of those that leave. Only then are the
 * leavers taken out of the grid, and the points come last. The supply and the mission counters are
 * updated along the way.
 */
#include "game/tilemap/Removal.h"

#include "game/tilemap/fx/CollectFeedback.h"
#include "kiln/core/Disposal.h"
#include "platform/time/Tween.h"

namespace game {
namespace {

constexpr double EXIT_SECONDS = 0.5;
constexpr double EXIT_SCALE = 0.5;

} // namespace

void Removal::removeTiles() {
    // A last screw that comes off lets its column fall at once, so the clear's cells name its tiles only until then.
    std::vector<std::pair<Tile*, Cell>> hits;
    for (const Cell cell : clear.tiles)
        hits.emplace_back(field.tileAt(cell), cell);

    if (clear.isBlast())
        impactOtherTiles();
    std::vector<Tile*> leaving;
    for (const auto& [tile, cell] : hits) {
        if (strike(*tile)) {
            sendOff(*tile, cell);
            leaving.push_back(tile);
        }
    }
    // takeOff reads the tile's own cell, which stays current when a column settles, unlike the
    // cell noted in hits.
    for (Tile* tile : leaving)
        field.takeOff(*tile);
    host.addPoints(clear.points());
}

void Removal::impactOtherTiles() {
    // The impacts are worked out before any is applied, because losing a last screw can move tiles
    // to other cells.
    std::vector<std::pair<TilePtr, Impact>> impacts;
    for (const TilePtr& tile : field.tiles())
        if (!clear.hits(tile->cell))
            impacts.emplace_back(tile, impactOn(tile->cell, clear.blast));
    for (const auto& [survivor, impact] : impacts)
        survivor->sufferImpact(impact);
}

bool Removal::strike(Tile& tile) {
    // A copy, so the tests below still see the lock and screws that the tile had when struck. A
    // tile with 2 screws that stays ends with 1.
    const TileState before = tile.state();
    const bool leaves = clear.removes(before);
    if (before.isScrewed())
        tile.setNbScrews(leaves ? 0 : before.nbScrews - 1);
    if (!leaves)
        return false;

    if (before.isLocked())
        breakLock(tile);
    if (before.isAnyComb) {
        ++counters.nbAnyComb;
        --supply.anyCombos.nbOnMap;
        host.updateMissionInfo(counters);
    }
    if (before.isComboOnly())
        ++counters.nbCombo.at(before.reqCombo);
    return true;
}

void Removal::breakLock(Tile& tile) {
    tile.setLocked(false);
    ++counters.nbLock;
    --supply.locks.nbOnMap;
    if (clear.kind == ClearKind::Erase)
        host.updateMissionInfo(counters);
}

void Removal::sendOff(Tile& tile, Cell cell) {
    // Index 0 puts the leaving tile behind the others in its layer, which keeps it alive until the
    // exit tween discards it.
    field.gameSprite().addChildAt(shareNode(tile), 0);
    stopTweens(tile);
    const std::optional<Point> target = showCollected(host, tile.state(), clear);

    Tween& exit = tween(tile, EXIT_SECONDS).scaleTo(EXIT_SCALE).onComplete(tile, [&tile] { discard(tile); });
    if (target)
        exit.moveTo(field.stageToLocal(*target));
    if (clear.isBlast()) {
        field.emitterOf(cell).fire(tile);
        tile.setSelected(false);
    } else {
        exit.fadeTo(0);
    }
    field.flashOf(cell).fxRemoved(clear.color, std::ranges::count(clear.origin, cell) > 0);
}

} // namespace game
