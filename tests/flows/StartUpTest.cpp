#include "game/Assets.h"
#include "game/Locale.h"
#include "game/Skin.h"
#include "game/meta/DorvAds.h"
#include "game/meta/LifeRules.h"
#include "game/meta/LocalNotifications.h"
#include "platform/core/FileSet.h"
#include "platform/core/Json.h"
#include "platform/scene/Picture.h"
#include "support/FlowTest.h"
#include "support/SavedProgress.h"

#include <map>
#include <set>

namespace game {
namespace {

using harness::EventKind;
using testing::ElementsAre;
using testing::IsEmpty;

// The titles serve as keys in reminderDelays, so they must match the scheduled text exactly.
constexpr const char* COME_BACK = "Come back for GRELLAPOP!";
constexpr const char* LIVES_BACK = "Lives restored in GRELLAPOP!";

class StartUpTest : public FlowTest {
protected:
    const std::vector<Notification>& reminders() const { return app->recorders().notifier->scheduled; }

    /// By title.
    std::map<std::string, int> reminderDelays() const {
        std::map<std::string, int> found;
        // Two reminders with one title would merge here and the later one would win, so tests that
        // care about duplicates count reminders() itself.
        for (const Notification& reminder : reminders())
            found[reminder.title] = reminder.delaySeconds;
        return found;
    }
};

TEST_F(StartUpTest, TheFirstScreenComesAQuarterOfASecondAfterTheFirstFrame) {
    // Builds the app directly instead of calling start(), so that the very first frames can be
    // timed.
    app.emplace(dataFolder.path());
    EXPECT_THAT(takeEvents(EventKind::Social), ElementsAre("fb_mobile_activate_app"));
    EXPECT_TRUE(Registry::dorvAds->isRewardedReady());
    // Nothing after 0.23 seconds, a screen after 0.25: the delay is pinned to within 0.02 seconds.
    wait(0.23);
    EXPECT_EQ(harness::screenName(), "");
    wait(0.02);
    EXPECT_NE(harness::screenName(), "");
}

TEST_F(StartUpTest, TheDeviceChoosesTheLanguageOnlyOnceAndPreferencesSurviveARestart) {
    // Upper case and a region must not hide the language.
    start({.languageCode = "FR-ca"});
    EXPECT_EQ(Locale::lang, Locale::FRENCH);
    app->set("skin", 3);
    app->set("isSoundOff", true);

    // The device now says English, but the choice stored by the first run prevails.
    start({.languageCode = "en"});
    EXPECT_EQ(Locale::lang, Locale::FRENCH);
    // The saved skin 3 is theme 5 for Skin::i(); the two numberings differ.
    EXPECT_EQ(Skin::i(), 5);
    playSound("sndWin");
    EXPECT_THAT(takeEvents(EventKind::Sound), IsEmpty());
}

TEST_F(StartUpTest, ASaveFromBeforeTheCheckLoadsWithAllItsProgress) {
    platform::writeFile(dataFolder / "Dorv.json", PROGRESS_WITHOUT_CHECK);
    const Json stored = Json::parse(PROGRESS_WITHOUT_CHECK)["player0"];
    // The first run loads the old form, the second what the first has written.
    for (int run = 0; run < 2; ++run) {
        start();
        EXPECT_EQ(player().totalCoins, 1234);
        EXPECT_EQ(player().lastUnlockedLevel, 37);
        EXPECT_EQ(player().skin, 2);
        EXPECT_EQ(Locale::lang, Locale::FRENCH);
        for (const auto& [key, state] : stored["levelStates"].items())
            EXPECT_EQ(player().levelStates.at(key), state) << key;
        // Two changes make the app save, and end on the original amount, so that the next run can
        // expect 1,234 again.
        app->set("totalCoins", 1235);
        app->set("totalCoins", 1234);
    }
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "Dorv.json.damaged-1"));
    EXPECT_EQ(platform::readFile(dataFolder / "Dorv.json.bak"), platform::readFile(dataFolder / "Dorv.json"));
}

TEST_F(StartUpTest, TheLandscapeCoversEveryScreenAndIsDarkUnderDarkThemes) {
    for (const Size size : {Size{600, 800}, Size{360, 780}}) {
        start({.size = size});
        for (int skin = 0; skin < Skin::NB_THEMES; ++skin) {
            app->set("skin", skin);
            // Looked up after the theme is set, since changing the theme can replace the bitmap.
            const Bitmap& landscape = *Registry::globalBG->bitmap;
            // Green sits in bits 8 to 15, and >> binds tighter than &. A pixel 0x336699 gives
            // 0x66, below 0x70, hence dark.
            const unsigned green = landscape.pixelAt(size.width / 2, size.height / 2) >> 8 & 0xFF;
            EXPECT_TRUE(landscape.rect().contains(Rect::fromSize(size)));
            EXPECT_EQ(green < 0x70, Skin::theme().isDark) << skin;
        }
    }
}

TEST_F(StartUpTest, LeavingSchedulesTheRemindersThatAreDueAndReturningCancelsThem) {
    start();
    app->runtime().setActive(false);
    // After a plain start one reminder is due. The two others need missing lives and a dated daily
    // reward, set up below.
    ASSERT_EQ(reminders().size(), 1);
    app->runtime().setActive(true);
    EXPECT_THAT(reminders(), IsEmpty());

    LifeRules::loseLife();
    LifeRules::loseLife();
    player().latestUpdateOnDailyReward = app->clock().wallMs();
    app->clock().shiftWallClock(5 * 60'000);
    // Repeated departures must neither pile reminders up nor let their delays drift.
    for (int departure = 0; departure < 200; ++departure) {
        app->runtime().setActive(false);
        std::set<int> ids;
        std::vector<int> delays;
        for (const Notification& reminder : reminders()) {
            ids.insert(reminder.id);
            delays.push_back(reminder.delaySeconds);
        }
        // Five minutes have gone by: the daily reward is due in 24 hours less 5 minutes, and two
        // lives at 20 minutes each in 40 - 5 = 35 minutes.
        ASSERT_THAT(delays, ElementsAre(48 * 3600, 24 * 3600 - 5 * 60, 35 * 60));
        // The set drops repeated ids, so a size of three proves them distinct.
        ASSERT_EQ(ids.size(), 3);
        app->runtime().setActive(true);
    }
}

TEST_F(StartUpTest, ALifePaidInTheBackgroundBringsTheLivesReminderForward) {
    start();
    app->set("totalCoins", 0);
    app->set("latestUpdateOnLives", app->clock().wallMs());
    app->set("latestNbLives", 0);
    open("LevelScreen", "0");
    tapButton("BtnRewardedAd");
    const double departureMs = app->clock().wallMs();
    // Leaves before the ad has paid its life, so the payment arrives while the app is inactive.
    app->runtime().setActive(false);
    const int livesBackAtDeparture = reminderDelays().at(LIVES_BACK);

    waitUntil([] { return player().latestNbLives == 1; });
    EXPECT_EQ(reminders().size(), 2);
    EXPECT_EQ(reminderDelays().at(LIVES_BACK), LifeRules::getRemainingSeconds());
    // A life is worth 20 minutes, 1,200 seconds, so the delay shrinks by at least that much, plus
    // the time that passed.
    EXPECT_LE(reminderDelays().at(LIVES_BACK), livesBackAtDeparture - 1200);
    // Still from the departure.
    EXPECT_NEAR(reminderDelays().at(COME_BACK), 48 * 3600 - (app->clock().wallMs() - departureMs) / 1000, 1);
}

// The map's hidden row credits the last life in the frame where its reminder falls due, before it is delivered.
TEST_F(StartUpTest, TheLastLifeThatTimeBringsBackInTheBackgroundKeepsItsReminder) {
    start();
    // The current life has 30 seconds of its 20 minutes to go. With a maximum of five, the fifth
    // comes after 30 + 1,200 = 1,230 seconds, inside the 25-minute limit of the wait.
    app->set("latestUpdateOnLives", app->clock().wallMs() - (20 * 60 - 30) * 1000);
    app->set("latestNbLives", 3);
    open("WorldScreen");
    app->runtime().setActive(false);
    const std::map<std::string, int> atDeparture = reminderDelays();
    ASSERT_TRUE(atDeparture.contains(LIVES_BACK));
    waitUntil([] { return player().latestNbLives == Registry::MAX_NB_LIVES; }, 25 * 60);
    // The delays must stay as they were at departure: crediting the last life neither cancels nor
    // reschedules the reminder.
    EXPECT_EQ(reminderDelays(), atDeparture);
}

// The game goes on in the background, and so does a timed level, which is lost there for want of a video.
TEST_F(StartUpTest, ALifeLostInTheBackgroundBringsTheLivesReminder) {
    // Three seconds on a 4 by 4 board cannot bring 99,000 points, so the level is sure to be lost.
    start({.levels = levelTable({{{"CHRONO", "3"}, {"REQ_SCORE", "99000"}, {"NB_ROWS", "4"}, {"NB_COLS", "4"}}}),
           .hasAds = false});
    beginLevel(0);
    const double departureMs = app->clock().wallMs();
    app->runtime().setActive(false);
    // No life is missing at departure, so a later reminder can come only from the loss.
    ASSERT_FALSE(reminderDelays().contains(LIVES_BACK));

    waitUntil([] { return player().latestNbLives < Registry::MAX_NB_LIVES; });
    EXPECT_EQ(harness::screenName(), "ResultLevelScreen");
    EXPECT_EQ(reminderDelays().at(LIVES_BACK), LifeRules::getRemainingSeconds());
    EXPECT_NEAR(reminderDelays().at(COME_BACK), 48 * 3600 - (app->clock().wallMs() - departureMs) / 1000, 1);
}

TEST_F(StartUpTest, LeavingDuringAnAdIsNotReportedAsLeavingTheGame) {
    start();
    takeEvents(EventKind::Social);
    Registry::dorvAds->showInterstitial();
    app->runtime().setActive(false);
    EXPECT_THAT(takeEvents(EventKind::Social), IsEmpty());
    // The reminder is scheduled all the same; just the report of leaving is held back.
    EXPECT_EQ(reminders().size(), 1);

    app->runtime().setActive(true);
    // Once the player is back and touches the game, the next departure is reported again.
    tap({240, 400});
    app->runtime().setActive(false);
    EXPECT_THAT(takeEvents(EventKind::Social), ElementsAre("fb_mobile_deactivate_app"));
}

TEST_F(StartUpTest, ThePermissionIsAskedForOnce) {
    start();
    LocalNotifications::requestAuthorisation();
    LocalNotifications::requestAuthorisation();
    EXPECT_EQ(app->recorders().notifier->nbPrompts, 1);
    EXPECT_EQ(app->recorders().notifier->nbRegistrations, 1);
}

} // namespace
} // namespace game
