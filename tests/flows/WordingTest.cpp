/*
 * Opens dialogs in two languages and checks that their wrapped text leaves no word alone on a
 * line. WordingTest takes language and theme as parameters and brings up the popups by playing;
 * SaveNoticeWordingTest takes the language and loops over themes and stage sizes itself. Both
 * first make sure that the expected popup or text is shown, since a check on an absent dialog
 * would pass for nothing.
 */
#include "game/Locale.h"
#include "platform/core/FileSet.h"
#include "support/LoneWords.h"
#include "support/ShopFlowTest.h"

using namespace game;
using namespace harness;
using testing::Contains;
using testing::IsEmpty;
using testing::Values;
using testing::WithParamInterface;

namespace {

constexpr int NEON = 1;
constexpr int PIXEL_DAY = 2;

/// Every wrapped text of the dialogs, in a language and a theme: its own face and the pixel one are the widest.
class WordingTest : public ShopFlowTest, public WithParamInterface<std::tuple<const char*, int>> {
protected:
    void SetUp() override {
        // The app has to run before a theme can be worn.
        start({.languageCode = std::get<0>(GetParam())});
        wearTheme(std::get<1>(GetParam()));
    }

    /// With that popup up.
    static void expectNoWordAlone(const char* popup) {
        // A failed ASSERT leaves this helper, not the calling test, which goes on to its next
        // dialog.
        ASSERT_THAT(visiblePopups(), Contains(popup)) << testing::PrintToString(visiblePopups());
        EXPECT_THAT(wordsLeftAlone(shownLabels()), IsEmpty()) << popup;
    }

    void openLevel(int iLevel) {
        open("LevelScreen", std::to_string(iLevel));
        wait(1);
    }
};

TEST_P(WordingTest, MapDialogs) {
    open("WorldScreen");
    pressBack();
    wait(1);
    expectNoWordAlone("ExitPopup");
    pressBack();

    HeadlessGame::set("latestNbLives", 2);
    open("WorldScreen");
    press("BtnMedBlack");
    expectNoWordAlone("BuyItemPopup");
}

TEST_P(WordingTest, LevelWarnings) {
    beginLevel(1);
    press("BtnPause");
    // Buttons are found by their translated label, so the same steps work in French.
    press(Locale::text(RETRY));
    expectNoWordAlone("LifeWarningPopup");
    press(Locale::text(CANCEL));
    press(Locale::text(GIVE_UP));
    expectNoWordAlone("LifeWarningPopup");
}

TEST_P(WordingTest, Briefings) {
    for (const int iLevel : {0, 5, 15, 27, 35}) {
        openLevel(iLevel);
        expectNoWordAlone("PreLevelPopup");
    }
    // Without lives the same popup is checked again in that state.
    HeadlessGame::set("latestNbLives", 0);
    openLevel(1);
    expectNoWordAlone("PreLevelPopup");
}

TEST_P(WordingTest, ShopDialogs) {
    HeadlessGame::set("totalCoins", 5000);
    open("PageThemes");
    press("Theme3");
    expectNoWordAlone("BuyItemPopup");

    open("PageCombos", "tuto");
    expectNoWordAlone("TutoPopup");
    press("500");
    expectNoWordAlone("OfferPopup");
}

// Two languages by two themes make four runs of every WordingTest.
INSTANTIATE_TEST_SUITE_P(, WordingTest, testing::Combine(Values("en", "fr"), Values(NEON, PIXEL_DAY)));

/// In a language, each notice of the save, in every theme and at every size.
class SaveNoticeWordingTest : public FlowTest, public WithParamInterface<const char*> {
protected:
    static void expectWhole(TextKey notice, const std::string& where) {
        const auto labels = shownLabels();
        // Matches the complete text of a label, so a notice that was cut or altered is not found.
        const auto found = std::ranges::find(labels, Locale::text(notice), &KlnText::text);
        ASSERT_NE(found, labels.end()) << notice.name << ", " << where;
        // The layout may use a smaller font to make a text fit; equal sizes mean that it did not
        // have to.
        EXPECT_EQ((*found)->layout().format().font.size, (*found)->fontSize())
            << notice.name << ", " << where << ": it had to shrink";
        EXPECT_THAT(wordsLeftAlone(labels), IsEmpty()) << notice.name << ", " << where;
    }
};

TEST_P(SaveNoticeWordingTest, FitsItsPopupWholeAndLeavesNoWordAlone) {
    const std::pair<SaveNotice, TextKey> others[] = {
        {SaveNotice::NotSaved, PROGRESS_NOT_SAVED},
        {SaveNotice::StartedAfresh, PROGRESS_STARTED_AFRESH},
        {SaveNotice::CannotRead, PROGRESS_CANNOT_READ},
    };
    for (int theme = 0; theme < Skin::NB_THEMES; ++theme)
        for (const Size stage : {Size{480, 800}, Size{600, 800}, Size{1080, 2340}}) {
            const std::string where = "theme " + std::to_string(theme) + " at " + std::to_string(stage.width);
            // Coins that are not a number do not fit the profile; the theme does.
            const std::string stored =
                R"({"player0":{"hasSeenTuto":true,"skin":)" + std::to_string(theme) + R"(,"totalCoins":"many"}})";
            // A store is set aside once: each run starts from an empty folder.
            app.reset();
            for (const auto& entry : std::filesystem::directory_iterator(dataFolder.path()))
                std::filesystem::remove_all(entry.path());
            // The backup gets the same unfit profile, so it cannot replace the main file and spare
            // the notice.
            for (const char* file : {"Dorv.json", "Dorv.json.bak"})
                platform::writeFile(dataFolder / file, stored);
            launch({.size = stage, .languageCode = GetParam()});
            // This notice comes from the launch itself, the three others are emitted by hand.
            expectWhole(PROGRESS_SET_ASIDE, where);
            for (const auto& [notice, wording] : others) {
                // Closes the previous notice, so that the labels read next belong to the new one.
                tapButton(Locale::text(OK));
                Registry::saveNoticed.emit(notice);
                wait(0.1);
                expectWhole(wording, where);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(, SaveNoticeWordingTest, Values("en", "fr"));

} // namespace
