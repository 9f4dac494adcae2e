/*
 * Answers the rating popup both ways and checks the link opened, the screen underneath and the
 * saved answer.
 */
#include "support/FlowTest.h"

namespace game {
namespace {

using RatingTest = FlowTest;

TEST_F(RatingTest, OnlyAYesMarksTheProfileAndOpensTheStore) {
    // No goes first, because a yes stays in the profile for later starts.
    for (const bool isYes : {false, true}) {
        start();
        open("RatingPopup");
        EXPECT_TRUE(buttons("BtnWorld").empty());
        tapButton(isYes ? "YES!" : "NO...");

        EXPECT_EQ(takeEvents(harness::EventKind::Url).size(), isYes ? 1 : 0);
        EXPECT_EQ(harness::screenName(), "ResultScreen");
        EXPECT_EQ(buttons("BtnWorld").size(), 1);
        start();
        EXPECT_EQ(player().hasRatedGame, isYes);
    }
}

} // namespace
} // namespace game
