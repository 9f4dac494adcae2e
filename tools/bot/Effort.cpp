#include "bot/Effort.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <span>

namespace bot {

using namespace game;

namespace {

// What one more of each thing takes, in moves.
constexpr double PER_POINT = 0.007;
constexpr double PER_TILE = 0.2;
constexpr double PER_COLORED_TILE = 0.3;
constexpr double PER_COMBO = 1.5;
constexpr double PER_SCREW = 1.2;
constexpr double PER_LOCK = 3;
constexpr double PER_MARKED_TILE = 4;
/// A tile that stands between a pattern's cell and the colour that is to drop into it.
constexpr double PER_TILE_IN_THE_WAY = 0.6;
/// The same, for a colour that its column does not hold yet.
constexpr int TILES_UNTIL_A_COLOR_COMES = 5;

int left(int target, int nbDone) {
    return std::max(target - nbDone, 0);
}

/// On the screwed tiles that are nearest to coming free.
int screwsLeft(const Cells& cells, int nbTilesToFree) {
    std::vector<int> screws;
    for (const Cell cell : findTiles(cells, std::mem_fn(&TileState::isScrewed)))
        screws.push_back(cells[cell].tile->nbScrews);
    std::ranges::sort(screws);
    screws.resize(nbTilesToFree);
    return std::reduce(screws.begin(), screws.end());
}

double collectEffort(const MissionVO& mission, const Position& position) {
    const UpdateMissionVO& done = position.counters;
    double effort = PER_COMBO * left(mission.combosToMake, done.nbCombos) +
                    PER_LOCK * left(mission.locksToKill, done.nbLock) +
                    PER_MARKED_TILE * left(mission.anyCombToKill, done.nbAnyComb);
    if (const int nbTilesToFree = left(mission.screwsToKill, done.nbScrews))
        effort += PER_SCREW * screwsLeft(position.cells, nbTilesToFree);
    for (std::size_t color = 0; color < done.nbColor.size(); ++color)
        effort += PER_COLORED_TILE * left(mission.nbTileToKill[color], done.nbColor[color]);
    for (std::size_t combo = 0; combo < done.nbCombo.size(); ++combo)
        effort += PER_MARKED_TILE * left(mission.nbComboToMake[combo], done.nbCombo[combo]);
    return effort;
}

/// The fewest tiles to take out of a column for the rest to drop into the pattern. Both lists run from the bottom up.
int tilesInTheWay(std::span<const int> tiles, std::span<const int> wanted) {
    if (tiles.empty() || wanted.empty())
        return TILES_UNTIL_A_COLOR_COMES * static_cast<int>(std::ranges::count_if(wanted, isColor));
    const int without = 1 + tilesInTheWay(tiles.subspan(1), wanted);
    if (isColor(wanted.front()) && wanted.front() != tiles.front())
        return without;
    return std::min(without, tilesInTheWay(tiles.subspan(1), wanted.subspan(1)));
}

int tilesInTheWay(const Cells& cells, const Grid<int>& pattern, int col) {
    std::vector<int> tiles;
    std::vector<int> wanted;
    for (Cell cell = {col, cells.nbRows() - 1}; cell.row >= 0; --cell.row) {
        if (!cells[cell].isHole)
            wanted.push_back(pattern[cell]);
        if (cells[cell].tile)
            tiles.push_back(cells[cell].tile->type);
    }
    while (!wanted.empty() && !isColor(wanted.back()))
        wanted.pop_back();
    return tilesInTheWay(tiles, wanted);
}

double patternEffort(const Grid<int>& pattern, const Cells& cells) {
    int nbTiles = 0;
    for (int col = 0; col < cells.nbCols(); ++col)
        nbTiles += tilesInTheWay(cells, pattern, col);
    return PER_TILE_IN_THE_WAY * nbTiles;
}

} // namespace

double effortLeft(const MissionVO& mission, const Position& position) {
    switch (mission.missionType) {
    case MissionType::Collect:
        return collectEffort(mission, position);
    case MissionType::HasPattern:
        return patternEffort(mission.pattern, position.cells);
    case MissionType::NbTiles:
        return PER_TILE * left(mission.nbTilesToKill, position.counters.nbTiles);
    case MissionType::NbPoints:
        return PER_POINT * left(mission.scoreToReach, position.score);
    case MissionType::None:
        break;
    }
    return 0;
}

} // namespace bot
