#include "game/meta/LevelTable.h"
#include "game/tilemap/rules/ComboIds.h"
#include "harness/Pupil.h"
#include "harness/Screens.h"
#include "support/FlowTest.h"

#include <random>

namespace game {
namespace {

using namespace harness;
using namespace testing;

constexpr int LAST_TAUGHT_COMBO = 7;

/// How long the editor's slides take, with a margin.
constexpr double SETTLE_SECONDS = 1;

class DeckLessonTest : public FlowTest {
protected:
    /// A new player who has had the lessons and the combos before this one.
    void startAfresh(int combo, const GameOptions& options = {}) {
        app.reset();
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
            std::filesystem::remove_all(entry.path());
        start(options);
        for (int earlier = 2; earlier < combo; ++earlier)
            player().hasCombo.at(earlier) = player().hasSeenTutoCombo.at(earlier) = true;
        player().selectedCombo = {0, 1, 2, 3};
    }

    static int levelGiving(int combo) {
        for (int iLevel = 0;; ++iLevel) {
            const Lesson lesson = missionOf(*Registry::csvLevels, iLevel).lesson;
            if (lesson.kind == Lesson::Kind::ComboUnlocked && lesson.number == combo)
                return iLevel;
        }
    }

    /// The briefing of the level that gives the combo, at once: no time passes after the switch.
    static void openBriefing(int combo) { screenOpener("LevelScreen", std::to_string(levelGiving(combo)))(); }

    static bool isLessonUp() { return std::ranges::count(visiblePopups(), "TutoCombo") > 0; }
    static bool shows(TextKey key) { return std::ranges::count(visibleTexts(), Locale::text(key)) > 0; }

    /// Whatever a tap can reach lies in the lesson's hole, and something can.
    void expectInStep() {
        readOverlay(*app);
        const GuidedOverlay* lesson = currentOverlay();
        ASSERT_NE(lesson, nullptr);
        ASSERT_THAT(lesson->targets(), SizeIs(1));
        const Rect hole = Matrix::translation({level().x, 0}).applyToRect(lesson->targets().front());
        const std::vector<ButtonSighting> reachable = reachableButtons();
        EXPECT_THAT(reachable, Not(IsEmpty()));
        for (const ButtonSighting& button : reachable)
            EXPECT_TRUE(hole.contains(button.position)) << button.art << " " << button.label;
    }

    /// Follows whatever is left of the lesson, closes the editor if it is open, starts the level and plays its own
    /// lesson if it has one. The level must then answer, with the deck lesson done, or due on the next run.
    void expectAPlayableLevel(int combo) {
        followOverlay(*app);
        for (int nbTries = 0; buttons("BtnBigGreen").empty(); ++nbTries) {
            ASSERT_LT(nbTries, 3) << "the briefing does not come back";
            tapButton(buttons("Cancel").empty() ? "OK" : "Cancel");
            wait(SETTLE_SECONDS);
        }
        tapButton("BtnBigGreen");
        waitForBoard();
        followOverlay(*app);
        EXPECT_THAT(visiblePopups(), IsEmpty());
        EXPECT_THAT(buttons("BtnPause"), SizeIs(1));

        const bool isEquipped = player().isEquipped(combo);
        EXPECT_EQ(player().hasSeenTutoCombo.at(combo), isEquipped);
        start();
        openBriefing(combo);
        wait(SETTLE_SECONDS);
        EXPECT_EQ(isLessonUp(), !isEquipped);
    }
};

TEST_F(DeckLessonTest, ChangePressedEarlyOrTwiceKeepsTheLessonInStep) {
    // The second tap, if any, comes at once or where Cancel has taken the place of Change.
    const struct {
        double delay;
        std::optional<double> secondTapDelay;
    } cases[] = {{0.05}, {0.1}, {0.3}, {0.6}, {0.95}, {1}, {1.1}, {0.1, 0}, {0.6, 0}, {1.2, 0}, {0.1, 1.2}, {0.5, 0.3}};
    for (const auto [delay, secondTapDelay] : cases) {
        SCOPED_TRACE(testing::Message() << "after " << delay << " s, then " << secondTapDelay.value_or(-1) << " s");
        startAfresh(FIRST_SPARE_COMBO);
        openBriefing(FIRST_SPARE_COMBO);
        wait(delay);
        const Point change = positionOfButton("Change");
        tap(change);
        if (secondTapDelay) {
            wait(*secondTapDelay);
            tap(change);
        }
        wait(SETTLE_SECONDS);
        expectInStep();
        EXPECT_TRUE(shows(TUTO_COMBO_TAP_IT));
        expectAPlayableLevel(FIRST_SPARE_COMBO);
        EXPECT_TRUE(player().isEquipped(FIRST_SPARE_COMBO));
    }
}

TEST_F(DeckLessonTest, ALessonLeftOffItsPathFreesTheBriefingAndComesBack) {
    startAfresh(FIRST_SPARE_COMBO);
    openBriefing(FIRST_SPARE_COMBO);
    wait(SETTLE_SECONDS * 1.5);
    tapButton("Change");
    // Before the list has slid into place, so another combo is under the hole.
    obeyOverlay(*app);
    wait(SETTLE_SECONDS);
    EXPECT_FALSE(isLessonUp());
    EXPECT_THAT(reachableButtons(), Not(IsEmpty()));
    expectAPlayableLevel(FIRST_SPARE_COMBO);
    EXPECT_FALSE(player().isEquipped(FIRST_SPARE_COMBO));
    // The deck lesson is back, and the level has kept its own lesson for when the combo is in the deck.
    expectInStep();
    expectAPlayableLevel(FIRST_SPARE_COMBO);
    EXPECT_TRUE(player().hasSeenTutoCombo.at(FIRST_SPARE_COMBO));
}

TEST_F(DeckLessonTest, TheBackKeyOrABreakAtAnyStep) {
    const Size sizes[] = {{480, 800}, {600, 800}, {1080, 2340}};
    for (int combo = FIRST_SPARE_COMBO; combo <= LAST_TAUGHT_COMBO; ++combo) {
        const Size size = sizes[combo % std::size(sizes)];
        for (int nbSteps = 0; nbSteps <= 5; ++nbSteps) {
            SCOPED_TRACE(testing::Message() << "combo " << combo << " at " << size.width << "x" << size.height
                                            << " after " << nbSteps << " steps");
            startAfresh(combo, {.size = size});
            openBriefing(combo);
            wait(SETTLE_SECONDS);
            for (int step = 0; step < nbSteps; ++step) {
                readOverlay(*app);
                obeyOverlay(*app);
                wait(SETTLE_SECONDS);
            }
            readOverlay(*app);
            const std::vector<std::string> texts = visibleTexts();
            app->runtime().setActive(false);
            app->runtime().setActive(true);
            wait(SETTLE_SECONDS);
            EXPECT_EQ(visibleTexts(), texts);
            if (nbSteps < 5)
                expectInStep();

            pressBack();
            waitForScreen("WorldScreen");
            EXPECT_EQ(player().isEquipped(combo), nbSteps == 5);
            openBriefing(combo);
            wait(SETTLE_SECONDS);
            EXPECT_EQ(isLessonUp(), nbSteps < 5);
        }
    }
}

TEST_F(DeckLessonTest, WhateverIsPressedSomethingStaysWithinReach) {
    for (int combo = FIRST_SPARE_COMBO; combo <= LAST_TAUGHT_COMBO; ++combo) {
        for (unsigned seed = 0; seed < 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "combo " << combo << ", seed " << seed);
            std::mt19937 random(seed);
            startAfresh(combo);
            openBriefing(combo);
            for (int nbPresses = 0; nbPresses < 30; ++nbPresses) {
                waitUntil([] { return !reachableButtons().empty(); }, SETTLE_SECONDS * 2);
                std::vector<ButtonSighting> choices = reachableButtons();
                std::erase_if(choices, [](const ButtonSighting& button) {
                    return button.art == "BtnWorld" || button.art == "BtnBigGreen";
                });
                if (choices.empty())
                    break;
                const Point place = choices[random() % choices.size()].position;
                tap(place);
                if (random() % 4 == 0)
                    tap(place);
                wait(std::uniform_real_distribution(0.0, 0.6)(random));
            }
            wait(SETTLE_SECONDS);
            expectAPlayableLevel(combo);
        }
    }
}

} // namespace
} // namespace game
