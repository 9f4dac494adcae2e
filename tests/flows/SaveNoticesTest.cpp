#include "game/Locale.h"
#include "harness/Survey.h"
#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "support/FlowTest.h"

namespace game {
namespace {

using namespace testing;

class SaveNoticesTest : public FlowTest {
protected:
    /// How many of the popups on screen say this.
    static long nbShowing(TextKey notice) { return std::ranges::count(harness::visibleTexts(), Locale::text(notice)); }

    void saveAndFail() { EXPECT_THROW(app->set("totalCoins", ++coins), std::runtime_error); }

    void closeNotice() {
        tapButton(Locale::text(OK));
        wait(1);
    }

    /// Every save fails while a folder has the name of the draft.
    void breakSaving() const { std::filesystem::create_directory(dataFolder / "Dorv.json.tmp"); }
    void mendSaving() const { std::filesystem::remove(dataFolder / "Dorv.json.tmp"); }

    int coins = 100;
};

TEST_F(SaveNoticesTest, AFailedSaveIsToldOnceUntilSavingHasWorkedAgain) {
    start();
    breakSaving();
    saveAndFail();
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);

    open("OptionsScreen");
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1) << "a notice that its screen took away comes back";
    closeNotice();
    saveAndFail();
    wait(1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 0);

    mendSaving();
    app->set("totalCoins", ++coins);
    breakSaving();
    saveAndFail();
    wait(0.1);
    EXPECT_EQ(nbShowing(PROGRESS_NOT_SAVED), 1);
}

TEST_F(SaveNoticesTest, AStartFromDamageOrFromAStoreThatDoesNotFitIsToldOnce) {
    const std::string unfit = R"({"player0":{"totalCoins":"many"}})";
    const std::tuple<TextKey, std::string, std::string> cases[] = {
        {PROGRESS_STARTED_AFRESH, "damaged", "damaged"},
        {PROGRESS_STARTED_AFRESH, "damaged", "{}"},
        {PROGRESS_SET_ASIDE, unfit, unfit},
    };
    for (const auto& [notice, stored, copy] : cases) {
        platform::writeFile(dataFolder / "Dorv.json", stored);
        platform::writeFile(dataFolder / "Dorv.json.bak", copy);
        launch();
        EXPECT_EQ(nbShowing(notice), 1) << notice.name;
        closeNotice();
        EXPECT_EQ(nbShowing(notice), 0) << notice.name;
        app->set("totalCoins", 5);
        launch();
        EXPECT_THAT(harness::visiblePopups(), IsEmpty()) << notice.name;
    }
}

} // namespace
} // namespace game
