/*
 * Gives an objective its sentence and its icon, from the mission's type and the player's
 * colour-blind setting.
 */
#include "game/hud/kit/Objectives.h"

#include "game/Registry.h"
#include "game/Skin.h"
#include "kiln/utils/KlnU.h"

#include <algorithm>

namespace game {

std::string objectiveSentence(const MissionVO& mission, int nbDone) {
    // Never below zero: with a target of 50 and 60 done, 0 are left.
    const auto left = [nbDone](int target) { return std::max(target - nbDone, 0); };
    switch (mission.missionType) {
    case MissionType::Collect:
        return Locale::text(MISS_COLLECT);
    case MissionType::HasPattern:
        return Locale::text(MISS_PATTERN);
    case MissionType::NbTiles:
        return Locale::text(MISS_COLLECT) + "\n" + std::to_string(left(mission.nbTilesToKill)) +
               Locale::text(MISS_TILES);
    case MissionType::NbPoints:
        return Locale::text(MISS_MAKE) + "\n" + KlnU::getComaFormat(left(mission.scoreToReach)) +
               Locale::text(MISS_POINTS);
    case MissionType::None:
        break;
    }
    return "";
}

BitmapPtr objectiveArt(const std::string& collectType, double scale) {
    const auto color = std::ranges::find(MissionVO::COLOR, collectType);
    // Only a type listed in COLOR has a glyph version, found at the same index in COLOR_DALTO, so
    // both lists must keep one order. Other types keep their usual art.
    const bool hasGlyph = player().isColorBlind && color != MissionVO::COLOR.end();
    return themedArt(hasGlyph ? MissionVO::COLOR_DALTO.at(color - MissionVO::COLOR.begin()) : collectType,
                     {.scale = scale});
}

} // namespace game
