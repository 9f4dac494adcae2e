/*
 * Opens, fills and clears the state that the game shares through Registry. openProfile creates the
 * save and the player and joins them; loadLocalSave then reads the level table, registers the
 * items to be saved and repairs the profile.
 */
#include "game/Registry.h"

#include "game/Assets.h"
#include "game/Locale.h"
#include "game/meta/LevelTable.h"
#include "game/meta/ProfileRepair.h"
#include "kiln/core/KlnCore.h"
#include "kiln/save/KlnSave.h"
#include "platform/Runtime.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace game {
namespace {

constexpr const char* STORE_NAME = "Dorv";

std::string firstRunIdentifier() {
    const auto [year, month, day, hour, minute, second, millisecond] = toUtcDate(runtime().clock().wallMs());
    std::string identifier = std::to_string(year);
    // The numbers are not padded, so a month of 3 adds "_3".
    for (const int number : {month, day, hour, minute, second, millisecond})
        identifier += "_" + std::to_string(number);
    return identifier;
}

} // namespace

void Registry::openProfile() {
    KlnCore::localSave = std::make_shared<KlnSave>();
    KlnSave& save = *KlnCore::localSave;
    player = std::make_shared<Player>();
    // Connected before bind, so that a notice raised while the store opens is passed on too.
    save.noticed.connect(save, [](SaveNotice notice) { saveNoticed.emit(notice); });
    save.bind(STORE_NAME);
    save.registerProfile(*player);
    loadLocalSave();
}

void Registry::loadLocalSave() {
    KlnSave& save = *KlnCore::localSave;
    // Runs at each opening, not just the first. Placed after the registration below, it would
    // overwrite an identifier found there.
    player->playerID = firstRunIdentifier();
    for (const auto& [name, field] : player->fields())
        if (field.isScalar())
            save.registerItem(name);

    csvLevels = readLevelTable(Assets::CsvLevels());
    nbLevels = lastLevelOf(*csvLevels);
    // Both ends are included: were nbLevels 99, this would register the 100 levels from 0 to 99.
    for (int level = 0; level <= nbLevels; ++level)
        save.registerItem(Player::levelKey(level), "levelStates",
                          level == 0 ? Player::LEVEL_OPEN : Player::LEVEL_LOCKED);
    // With 20 levels to a world and nbLevels at 99, say, this registers worlds 0 to 4, as 5 * 20
    // is no longer below 99.
    for (int world = 0; world * nbLevelsPerWorld < nbLevels; ++world)
        save.registerItem("world_" + std::to_string(world), "completedFullWorlds", 0);

    repairProfile(*player, nbLevels);
    Locale::lang = player->locale;
}

void Registry::reset() {
    player.reset();
    dorvAds.reset();
    csvLevels.reset();
    globalBG.reset();
    saveNoticed.clear();
    nbStarsInWorld.clear();
    nbLevels = nbStarsTotal = cumulatedPlays = cumulatedGames = cumulatedWins = 0;
    nbTilesKilledForSession = nbCombosForSession = 0;
    isFirstSession = isControlDown = isShiftDown = false;
}

bool saveProfile() {
    const bool isSaved = KlnCore::localSave->saveAll();
    log::debug("saveAll");
    return isSaved;
}

} // namespace game
