/*
 * Lets a bot play from an empty data folder through the lessons and the whole campaign, then
 * checks what the player has been shown, taught and given by the end.
 */
#include "bot/Playthrough.h"
#include "game/Registry.h"
#include "game/meta/BoosterType.h"
#include "game/tilemap/rules/ComboShapes.h"
#include "harness/Buttons.h"
#include "harness/TempFolder.h"

#include <gmock/gmock.h>

using namespace game;
using namespace harness;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;

namespace {

TEST(PlaythroughTest, ANewPlayerReachesTheEndOfTheCampaign) {
    // Declared before the playthrough, so it is destroyed after it and the folder outlives the app
    // that writes there.
    const TempFolder dataFolder;
    bot::Playthrough playthrough(dataFolder.path());
    playthrough.launch();
    playthrough.walkThroughLessons();
    playthrough.playUntilWon(Registry::nbLevels);

    EXPECT_THAT(visibleTexts(), Contains("Level 100, Mission completed!"));
    EXPECT_THAT(buttonsNamed("Next!"), IsEmpty());
    EXPECT_THAT(std::vector(player().hasCombo.begin(), player().hasCombo.begin() + NB_COMBOS), Each(true));
    for (const BoosterType type : BOOSTER_TYPES)
        EXPECT_TRUE(player().hasSeenTutoBooster(type));
    // The run must also have changed the deck and opened chests along the way, not just won
    // levels.
    EXPECT_GT(playthrough.nbDeckChanges(), 0);
    EXPECT_EQ(player().latestClaimedChestLevel, 100);
    EXPECT_GT(playthrough.nbChests(), 15);
}

} // namespace
