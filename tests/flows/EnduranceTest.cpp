/*
 * Runs the app for a long time to catch errors and leftovers that a short test would miss. One
 * suite lets a monkey roam from each screen in turn, and the other compares a census taken after
 * two screen switches with one taken after two hundred.
 */
#include "harness/Monkey.h"
#include "harness/Screens.h"
#include "support/FlowTest.h"

using namespace harness;

namespace {

class MonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, BreaksNothingAndFindsTheMapAgain) {
    const std::vector<std::string> screens = screenNames();
    Monkey monkey(std::ranges::find(screens, GetParam()) - screens.begin());
    EXPECT_NO_THROW(monkey.roam(GetParam(), 300));
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(screenNames()),
                         [](const auto& test) { return test.param; });

using EnduranceTest = FlowTest;

TEST_F(EnduranceTest, TwoHundredSwitchesLeaveAsMuchBehindAsTwo) {
    const auto switchAndCount = [this](int nbSwitches) {
        const std::vector<std::string> screens = screenNames();
        // Counting from 1 leaves room for the final switch to OptionsScreen: 2 gives one switch
        // here plus that one, 200 gives 199 plus one.
        for (int i = 1; i < nbSwitches; ++i) {
            screenOpener(screens[i % screens.size()])();
            // Some are left before they have faded in, some after.
            wait(i % 3 * 0.6);
        }
        // Both counts must end on the same screen, or the censuses would differ by what that
        // screen holds.
        open("OptionsScreen");
        wait(1);
        // A signal sweeps out the listeners whose owners have died when it is next used.
        slide({0, 0}, {200, 0});
        app->runtime().textTyped.emit("");
        app->runtime().setActive(false);
        app->runtime().setActive(true);
        app->runtime().pressKey(platform::Key::Other);
        return takeCensus();
    };
    start({.hasAds = false});
    const Census afterTwo = switchAndCount(2);
    EXPECT_EQ(switchAndCount(200), afterTwo);
}

} // namespace
