/*
 * Plays the guided lessons in the running app and checks what they show, what they let the player
 * touch and what they leave behind. openLesson finds the level that teaches a given lesson, reach
 * waits for one of its texts, and obeyOverlay then does what that step asks. allCourses lists the
 * texts each lesson is expected to say, and the parameterised suites combine that list with stage
 * sizes, languages and themes. The plain tests after them cover timings, odd outcomes and what the
 * player is lent or given. The app has to be started before player() or level() is used, either in
 * SetUp or by the test itself.
 */
#include "game/hud/lessons/TextBox.h"
#include "game/meta/LevelTable.h"
#include "game/screens/tutos/overlays/LevelOverlay.h"
#include "harness/Pupil.h"
#include "support/Faces.h"
#include "support/FlowTest.h"
#include "support/LoneWords.h"

#include <limits>

namespace game {
namespace {

using namespace harness;
using namespace testing;

using Texts = std::vector<std::string>;

/// Longer than any overlay goes on by itself.
constexpr double LONG_WAIT = 9;

// Shared steps for opening a lesson, following it and checking that the level is free again. It
// starts no app itself, so a derived SetUp or the test has to call start first.
class OverlaysTest : public FlowTest {
protected:
    /// The briefing of the game's first level with that lesson, for a player who has had the combos before it.
    void openLesson(std::string_view key) {
        // The key is looked up through its wording, because the mission holds the translated text.
        // The loop has no bound of its own, so the key must belong to a level of the table. The
        // break comes before the grant, so the combo of the level that is found stays unknown to
        // the player while those of the levels before it are owned.
        int iLevel = 0;
        for (;; ++iLevel) {
            const MissionVO mission = missionOf(*Registry::csvLevels, iLevel);
            if (mission.tutorial == Locale::text(key))
                break;
            if (mission.lesson.kind == Lesson::Kind::ComboUnlocked)
                giveCombo(mission.lesson.number);
        }
        open("LevelScreen", std::to_string(iLevel));
    }

    // Owning a combo and having seen its lesson are set together, so that an earlier combo is not
    // taught on the way. A number that fits the deck also takes the slot of the same number: with
    // four slots, combo 3 goes into slot 3, while combo 4 is owned but not equipped.
    static void giveCombo(int combo) {
        player().hasCombo.at(combo) = player().hasSeenTutoCombo.at(combo) = true;
        if (combo < std::ssize(player().selectedCombo))
            player().selectedCombo.at(combo) = combo;
    }

    // Follows whatever is taught on the briefing itself, then closes the briefing, so the test
    // goes on at the first step inside the level.
    void beginLesson(std::string_view key) {
        openLesson(key);
        followOverlay(*app);
        tapButton("OK");
    }

    void step() {
        readOverlay(*app);
        obeyOverlay(*app);
    }

    // Matches a whole label against the translated text, so a label that merely contains the
    // wording does not count.
    static bool shows(std::string_view key) { return std::ranges::count(visibleTexts(), Locale::text(key)) > 0; }

    /// Closes the briefing if nothing is being taught on it, and waits for the text.
    void reach(const std::string& text) {
        // A combo that needs a slot is taught on the briefing, where an overlay is already up and
        // OK must wait. Once those steps are over there is no overlay, and the next call taps OK
        // to go on into the level.
        if (!currentOverlay())
            tapButton("OK");
        waitUntil([&] { return shows(text); }, LONG_WAIT);
        readOverlay(*app);
    }

    /// No overlay is left, and every tile and control answers.
    void expectAFreeLevel() {
        EXPECT_THAT(visiblePopups(), IsEmpty());
        // The tiles must have settled first, since each one is looked for at the centre of its own
        // cell.
        waitForBoard();
        const GameMap& board = level().gameMap();
        for (const TilePtr& tile : board.field().tiles())
            EXPECT_EQ(&app->runtime().pointer().targetAt(centerOnStage(board, tile->cell)), tile.get());
        EXPECT_THAT(buttons("BtnPause"), SizeIs(1));
        // A count of zero still shows the button; only a negative count hides it.
        EXPECT_THAT(buttons("BtnBoosterLine"), SizeIs(player().nbBoosterLine >= 0 ? 1 : 0));
    }
};

// One lesson as the tests expect it: the key that openLesson looks for, and the keys of its texts.
struct Course {
    std::string key;
    /// What it says, in order.
    Texts texts;
};

// Lists three move lessons, three booster lessons and one lesson for each combo from 2 up. The
// order of the texts matters, because the tests reach them one after the other.
std::vector<Course> allCourses() {
    const Texts equipping = {"TUTO_COMBO_START",       "TUTO_COMBO_TAP_IT",       "TUTO_COMBO_TAP_EQUIP",
                             "TUTO_COMBO_TAP_REPLACE", "TUTO_COMBO_TAP_VALIDATE", "TUTO_COMBO_END"};
    std::vector<Course> courses;
    for (const std::string number : {"0", "1", "2"}) {
        const std::string forced = "TUTO_FORCED_" + number;
        courses.push_back({forced, {forced + "_TEXT_0", forced + "_TEXT_1", forced + "_TEXT_2"}});
        const std::string booster = "TUTO_BOOSTER_" + number;
        courses.push_back({booster, {booster + "_1", booster + "_2", "TUTO_BOOSTER_GIFT"}});
    }
    for (int combo = 2; combo < NB_COMBOS; ++combo) {
        // openLesson has equipped the combos before this one, so 2 and 3 still find their slot
        // free and are taught in the level alone. From 4 on the deck of four is full, and the six
        // texts about replacing a combo come first, which makes eight in all.
        Texts texts = combo < 4 ? Texts() : equipping;
        texts.insert(texts.end(), {"TUTO_COMBO_INGAME_0", "TUTO_COMBO_INGAME_1"});
        courses.push_back({combo == 2 ? "TUTO_COMBO_FIRST_TIME" : "TUTO_COMBO_" + std::to_string(combo), texts});
    }
    return courses;
}

// GoogleTest finds this by its name and the type's namespace, and prints the key for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const Course& course, std::ostream* out) {
    *out << course.key;
}

// Runs each course on three stages. The int of the parameter is an index into STAGES, so the range
// given at the instantiation must match its length.
class EveryOverlayTest : public OverlaysTest, public WithParamInterface<std::tuple<Course, int>> {
protected:
    static constexpr Size STAGES[] = {{480, 800}, {600, 800}, {1080, 2340}};

    void SetUp() override { start({.size = STAGES[std::get<int>(GetParam())]}); }
    static const Course& course() { return std::get<Course>(GetParam()); }

    /// The box is on the stage and off the targets, and whatever button can be pressed lies wholly in the hole. Over
    /// a level it is off the board too, but where it points at the deck above the board.
    void expectALegibleStep(const std::string& text) {
        // Needs an overlay on screen, so reach has to come first.
        const GuidedOverlay& overlay = *currentOverlay();
        EXPECT_TRUE(Rect::fromSize(KlnCore::stage->size()).contains(overlay.textBox().boundsOnStage()));
        for (const Rect& target : overlay.targets())
            EXPECT_FALSE(target.overlaps(overlay.textBox().bounds()));
        if (dynamic_cast<const LevelOverlay*>(&overlay) && text != "TUTO_COMBO_INGAME_1") {
            EXPECT_FALSE(level().gameMap().bounds().overlaps(overlay.textBox().bounds()));
        }
        // A step that points at nothing has no hole to compare the buttons with.
        if (overlay.targets().empty())
            return;
        for (const ButtonSighting& button : reachableButtons()) {
            const Rect bounds = app->runtime().pointer().targetAt(button.position).boundsOnStage();
            // The targets do not include the level's own offset, while the bounds on the stage do,
            // so that offset is taken off first. With the level at x 60, a button at 100 on the
            // stage is compared at 40.
            EXPECT_TRUE(overlay.targets().front().contains(Matrix::translation({-level().x, 0}).applyToRect(bounds)))
                << button.art;
        }
    }

    /// One or two steps in, by the back key. Nothing of the overlay may act afterwards.
    void leaveInTheMiddle() {
        const Texts& texts = course().texts;
        // Stops short of the last text in each course: two steps for those of three or eight
        // texts, one for those of only two.
        for (const std::string& text : std::span(texts).first(texts.size() > 2 ? 2 : 1)) {
            reach(text);
            obeyOverlay(*app);
        }
        // The overlay is watched through a weak pointer, so the test does not keep it alive
        // itself. The screen is held by a strong one, because its score is still read after it has
        // been left.
        const std::weak_ptr<Node> overlay = shareNode(*currentOverlay());
        const auto screen = shareNode(level());
        pressBack();
        // Back may only open the pause, in which case the level is given up through its buttons.
        if (!screen->hasBeenLeft()) {
            tapButton(Locale::text(GIVE_UP));
            tapButton(Locale::text(QUIT));
        }
        // Gathers what a late timer or animation of the overlay could still change: score,
        // boosters, deck and the current screen.
        const auto outcome = [&] {
            return std::tuple(screen->score().currentScore(), player().nbBoosterLine, player().nbBoosterOneColor,
                              player().nbBoosterDelOne, player().selectedCombo, KlnCore::currentScreen);
        };
        // Taken right after leaving, then compared once LONG_WAIT has passed, so that anything the
        // overlay had still scheduled would have had time to run.
        const auto onLeaving = outcome();
        wait(LONG_WAIT);
        EXPECT_EQ(outcome(), onLeaving);
        EXPECT_TRUE(overlay.expired());
    }
};

TEST_P(EveryOverlayTest, CanBeLeftInTheMiddleAndFollowedToItsEnd) {
    openLesson(course().key);
    // Copied, because the level it comes from is left before the lesson is used again.
    const Lesson lesson = level().missionVO().lesson;
    leaveInTheMiddle();
    // A combo is taught only once, so it is taken back along with its seen mark, and the second
    // visit starts from the first text again.
    if (lesson.kind == Lesson::Kind::ComboUnlocked)
        player().hasCombo.at(lesson.number) = player().hasSeenTutoCombo.at(lesson.number) = false;

    openLesson(course().key);
    for (const std::string& text : course().texts) {
        SCOPED_TRACE(text);
        reach(text);
        expectALegibleStep(text);
        obeyOverlay(*app);
    }
    expectAFreeLevel();

    const bool isBooster = lesson.kind == Lesson::Kind::Booster;
    // A booster costs no move, while the other lessons play exactly one: a mission of 20 moves
    // must show 19 after them and 20 after a booster.
    EXPECT_EQ(level().moves()->nbMoves(), level().missionVO().moves - (isBooster ? 0 : 1));
    EXPECT_GT(level().gameMap().updateMissionVO().nbTiles, 0);
    if (isBooster) {
        // The lent booster is used up during the lesson, so only the gift of three remains, and
        // the visit broken off before must have added nothing.
        EXPECT_EQ(player().nbBooster(lesson.booster), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryOverlayTest, Combine(ValuesIn(allCourses()), testing::Range(0, 3)));

/// In both languages, in a theme of the neon face and in one of the pixel face, the widest.
class EveryLessonWordingTest : public OverlaysTest, public WithParamInterface<std::tuple<Course, const char*, int>> {
protected:
    void SetUp() override {
        start({.languageCode = std::get<const char*>(GetParam())});
        wearTheme(std::get<int>(GetParam()));
    }
};

TEST_P(EveryLessonWordingTest, LeavesNoWordAloneAtAnyStep) {
    const Course& course = std::get<Course>(GetParam());
    openLesson(course.key);
    for (const std::string& text : course.texts) {
        reach(text);
        EXPECT_THAT(wordsLeftAlone(shownLabels()), IsEmpty()) << text;
        obeyOverlay(*app);
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryLessonWordingTest,
                         Combine(ValuesIn(allCourses()), testing::Values("en", "fr"), testing::Values(1, 2)));

/// The lessons of levels 16, 20, 28 (with the deck's) and 36, in every theme, in both languages, on the smallest and
/// the largest stage.
class LessonBoxTest : public OverlaysTest, public WithParamInterface<std::tuple<std::string, int, const char*, Size>> {
protected:
    void SetUp() override {
        start({.size = std::get<Size>(GetParam()), .languageCode = std::get<const char*>(GetParam())});
        wearTheme(std::get<int>(GetParam()));
    }

    /// Each box on show stands its text as far below the top of its face as above the band along its bottom.
    static void expectCentredTexts(const std::string& step) {
        // Leads from a label to the picture its box stands on, the box's first child. A label
        // outside a text box gives null and has no face to be centred on.
        const auto boxOf = [](const KlnText& label) {
            const auto* box = dynamic_cast<const TextBox*>(label.parent());
            return box ? &dynamic_cast<const Picture&>(*box->childAt(0)) : nullptr;
        };
        // The count guards against a step where no label was in a box, which would otherwise pass
        // with nothing compared.
        EXPECT_GT(expectTextsCentredOnTheirFaces(boxOf, step), 0) << step;
    }
};

TEST_P(LessonBoxTest, CentresItsTextOnTheFaceOfItsBoxAtEveryStep) {
    const std::string& key = std::get<std::string>(GetParam());
    // Kept in a variable because course below refers into it. The key must be one of the list,
    // since the result of the search is dereferenced at once.
    const std::vector<Course> courses = allCourses();
    const Course& course = *std::ranges::find(courses, key, &Course::key);
    openLesson(key);
    // A combo that takes a free slot is announced on the briefing, in a box of the same kind.
    if (level().missionVO().lesson.kind == Lesson::Kind::ComboUnlocked && !currentOverlay()) {
        waitUntil([] { return shows("TUTO_COMBO_SHORT"); }, LONG_WAIT);
        expectCentredTexts("TUTO_COMBO_SHORT");
    }
    for (const std::string& text : course.texts) {
        reach(text);
        expectCentredTexts(text);
        obeyOverlay(*app);
    }
}

INSTANTIATE_TEST_SUITE_P(, LessonBoxTest,
                         Combine(testing::Values("TUTO_BOOSTER_0", "TUTO_COMBO_3", "TUTO_COMBO_4", "TUTO_BOOSTER_1"),
                                 testing::Range(0, Skin::NB_THEMES), testing::Values("en", "fr"),
                                 testing::Values(Size{480, 800}, Size{1080, 2340})),
                         [](const auto& info) {
                             // Test names must be unique, so all four parameters go in, as in
                             // TUTO_COMBO_3_theme0_en_480. The width is enough to tell the two
                             // stages apart.
                             return std::get<std::string>(info.param) + "_theme" +
                                    std::to_string(std::get<int>(info.param)) + "_" +
                                    std::get<const char*>(info.param) + "_" +
                                    std::to_string(std::get<Size>(info.param).width);
                         });

TEST_F(OverlaysTest, OnlyTheLitTilesAnswerEvenBeforeTheyAreLit) {
    start();
    player().nbBoosterLine = 1;
    beginLesson("TUTO_FORCED_0");
    EXPECT_THAT(visiblePopups(), ElementsAre("TutoForcedInGame"));
    EXPECT_THAT(reachableButtons(), IsEmpty());
    // Played at once on tiles the lesson does not ask for; the move count must stay at zero.
    playMove({{{0, 0}, {4, 0}, {1, 1}}});
    EXPECT_EQ(level().gameMap().nbMoves(), 0);

    obeyOverlay(*app);
    // The lesson's tiles must still be uncounted after 3.5 seconds and counted by 4, which pins
    // down how long the square is held.
    wait(3.5);
    EXPECT_EQ(level().gameMap().updateMissionVO().nbColor[1], 0) << "the square is held";
    wait(0.5);
    EXPECT_GE(level().gameMap().updateMissionVO().nbColor[1], 4);
    wait(4.5);
    expectAFreeLevel();
}

TEST_F(OverlaysTest, AnUnexpectedOutcomeGivesTheLevelBack) {
    const std::pair<const char*, LevelRow> cases[] = {
        {"no square forms", {{"TUTORIAL", "TUTO_FORCED_0"}, {"MAP", "0,1,2,4_4,2,0,1_3,3,3,2"}, {"REQ_TILES", "90"}}},
        {"a combo in place of a plain move",
         {{"TUTORIAL", "TUTO_FORCED_2"},
          {"MAP", "0,1,2,0_1,2,0,4_2,1,3,0_4,3,2,1_3,0,1,2"},
          {"PATTERN", "4,5,5,4_5,5,5,5_5,5,5,5_5,5,5,5_4,5,5,4"}}},
    };
    // Each row is copied, not referenced, because the moves are added to it and the cases are
    // const.
    for (auto [reason, row] : cases) {
        SCOPED_TRACE(reason);
        row["MOVES"] = "9";
        start({.levels = levelTable({row})});
        player().nbBoosterLine = 1;
        player().hasCombo.fill(true);
        // Puts a diagonal combo in the deck so that the second board can answer the lesson's move
        // with a combo.
        player().selectedCombo = {0, 1, 2, CB_DIAG_UP_RIGHT};
        beginLevel(0);
        ASSERT_THAT(visiblePopups(), SizeIs(1));
        step();
        waitForBoard();
        expectAFreeLevel();
    }
}

TEST_F(OverlaysTest, TheEndOfTheGameEndsAMoveLesson) {
    // Ninety tiles are out of reach on nine cells in two seconds, so the clock ends the level
    // while the lesson is up. The lesson must be gone then, leaving the end popup alone.
    start({.levels = levelTable(
               {{{"TUTORIAL", "TUTO_FORCED_0"}, {"MAP", "0,1,2_4,2,0_3,3,3"}, {"REQ_TILES", "90"}, {"CHRONO", "2"}}})});
    beginLevel(0);
    wait(2);
    EXPECT_THAT(visiblePopups(), ElementsAre("OutOfMovesTimePopup"));
}

TEST_F(OverlaysTest, TheArrowFollowsThePatternLessonAndStaysUnderThePause) {
    start();
    beginLesson("TUTO_FORCED_2");
    step();
    pressBack();
    wait(7);
    // The arrow must appear between seven and eight seconds after back was pressed, with the pause
    // open.
    EXPECT_FALSE(shows("TUTO_ARROW"));
    wait(1);
    EXPECT_TRUE(shows("TUTO_ARROW"));
    // The last child is drawn on top, so the pause must still be last once the arrow has been
    // added.
    EXPECT_NE(dynamic_cast<PausePopup*>(level().children().back().get()), nullptr);
}

TEST_F(OverlaysTest, AComboIsTaughtOnceAndItsPraiseFadesByItself) {
    start();
    beginLesson("TUTO_COMBO_4");
    step();
    wait(3.1);
    expectAFreeLevel();

    // The second start reads the same profile, where the lesson is already marked as seen. The
    // briefing then closes with a plain OK and nothing is taught in the level.
    start();
    openLesson("TUTO_COMBO_4");
    tapButton("OK");
    wait(1);
    expectAFreeLevel();
}

TEST_F(OverlaysTest, TheDeckLessonShieldsAllButItsHole) {
    start({.size = {600, 800}});
    openLesson("TUTO_COMBO_5");
    EXPECT_THAT(visiblePopups(), ElementsAre("PreLevelPopup", "TutoCombo"));
    // Goes through the five deck steps that have a target to tap; front() relies on there being
    // one.
    for (int nbSteps = 0; nbSteps < 5; ++nbSteps) {
        readOverlay(*app);
        // Moves the target by the level's offset into stage coordinates, which is where taps are
        // given.
        const Rect hole = Matrix::translation({level().x, 0}).applyToRect(currentOverlay()->targets().front());
        const auto texts = visibleTexts();
        // Taps a grid 30 apart over the whole stage, x from 5 to 575 and y from 5 to 785, leaving
        // out the hole. The texts must be the same afterwards, so no tap may have moved the lesson
        // on or closed anything.
        for (Point place = {5, 5}; place.y < 800; place = place.x < 570 ? place + Point{30, 0} : Point{5, place.y + 30})
            if (!hole.contains(place))
                tap(place);
        // Inside the hole, but beside its controls.
        tap({hole.center().x, hole.bottom() - 3});
        EXPECT_EQ(visibleTexts(), texts);
        obeyOverlay(*app);
    }
    // Combo 5 has replaced combo 3 in the last slot.
    EXPECT_THAT(player().selectedCombo, ElementsAre(0, 1, 2, 5));
    wait(1);
    tapButton("OK");
    EXPECT_THAT(visiblePopups(), ElementsAre("TutoComboInGame"));
}

TEST_F(OverlaysTest, ABoosterIsLentEveryTimeAndGiftedOnce) {
    start();
    beginLesson("TUTO_BOOSTER_0");
    EXPECT_EQ(player().nbBoosterLine, 1);
    tapCell({2, 2});
    // At the first step the board is shielded, so the tap neither plays nor arms anything.
    EXPECT_EQ(level().activeBooster(), std::nullopt);
    step();
    tapCell({3, 3});
    // Once armed, the booster must survive a tap beside the tile the lesson points at.
    EXPECT_EQ(level().activeBooster(), BoosterType::Line);
    step();
    EXPECT_EQ(player().nbBoosterLine, 0);
    tapCell({3, 3});
    // One was lent and used, leaving 0, and the gift of three is credited as soon as its text is
    // tapped.
    EXPECT_EQ(player().nbBoosterLine, 3);
    wait(LONG_WAIT);
    EXPECT_TRUE(shows("TUTO_BOOSTER_GIFT"));

    start();
    beginLesson("TUTO_BOOSTER_0");
    // The three that were saved plus the one lent again. Using it brings the count back to 3, with
    // no second gift and a different closing text.
    EXPECT_EQ(player().nbBoosterLine, 4);
    step();
    step();
    wait(3);
    EXPECT_TRUE(shows("TUTO_BOOSTER_GIVEN"));
    EXPECT_EQ(player().nbBoosterLine, 3);
}

TEST_F(OverlaysTest, TheGiftOfABoosterStopsAtTheLargestCount) {
    start();
    // The count is already full, so lending cannot raise it, and a gift of three on top of what
    // remains after the use has to stop at the limit instead of overflowing.
    player().nbBoosterLine = std::numeric_limits<int>::max();
    beginLesson("TUTO_BOOSTER_0");
    EXPECT_EQ(player().nbBoosterLine, std::numeric_limits<int>::max());
    step();
    step();
    wait(3);
    EXPECT_TRUE(shows("TUTO_BOOSTER_GIFT"));
    EXPECT_EQ(player().nbBoosterLine, std::numeric_limits<int>::max());
}

} // namespace
} // namespace game
