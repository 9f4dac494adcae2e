#include "game/meta/LevelTable.h"

#include "support/EnglishTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace testing;

class ShippedLevelsTest : public EnglishTest {
protected:
    std::shared_ptr<KlnCSV> table = readLevelTable(runtime.assets().read("levels.tsv"));
};

TEST_F(ShippedLevelsTest, TheFirstLevelCollectsTwoColours) {
    const MissionVO mission = missionOf(*table, 0);
    EXPECT_EQ(mission.moves, 25);
    EXPECT_THAT(mission.collectType, ElementsAre("ObjColor2", "ObjColor4"));
    EXPECT_THAT(mission.collectQty, ElementsAre(9, 9));
    EXPECT_EQ(mission.fullStarScore, 500);
    EXPECT_EQ(mission.tutorial, Locale::text(TUTO_FIRST));
}

} // namespace
} // namespace game
