/*
 * Checks the texts of the popup shown before a level, for a collect list, a score, both limits at
 * once and a lesson. Each mission is shown in a fresh popup that is disposed before the next, so
 * texts of two cases never mix.
 */
#include "game/hud/popups/PreLevelPopup.h"

#include "harness/Survey.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using PreLevelPopupTest = GameTest;

TEST_F(PreLevelPopupTest, SaysWhatTheLevelAsksOrTeaches) {
    MissionVO collect;
    collect.moves = 25;
    collect.missionType = MissionType::Collect;
    // The two lists run in parallel: 15 of the colour, 3 of the lock.
    collect.collectType = {MissionVO::COLOR[1], MissionVO::LOCK};
    collect.collectQty = {15, 3};

    MissionVO points;
    points.chrono = 30;
    points.missionType = MissionType::NbPoints;
    points.scoreToReach = 1500;

    // The level screen plays such a row by its moves, and the briefing must say so.
    MissionVO bothLimits = collect;
    bothLimits.chrono = 45;

    MissionVO lesson = points;
    lesson.tutorial = Locale::text(TUTO_SCORE_MOVES);
    // Read from the text just set, so the order of these two lines matters.
    lesson.lesson = Lesson::read(lesson.tutorial);

    const std::pair<MissionVO, std::vector<std::string>> cases[] = {
        {collect, {"Collect ", "15", "  3", "in 25 moves"}},
        {points, {"Make \n1,500 points", "in 30 seconds"}},
        {bothLimits, {"Collect ", "15", "  3", "in 25 moves"}},
        {lesson, {lesson.tutorial}},
    };
    // Taken by copy, because the texts common to the cases are appended below.
    for (auto [mission, texts] : cases) {
        const auto popup = screen->add<PreLevelPopup>(0, mission, BriefingCallbacks{});
        texts.insert(texts.end(), {"OK", "Level 1"});
        EXPECT_EQ(harness::visibleTexts(), texts);
        popup->dispose();
    }
}

} // namespace
} // namespace game
