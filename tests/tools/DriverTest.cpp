/*
 * Sends text scripts to the driver and checks its JSON answers, along with the state and the
 * picture that the game ends up with. The tests rely on one answer line for each command, in
 * order, so an answer is found by the position of its command.
 */
#include "harness/Driver.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/gfx/ImageFiles.h"
#include "support/FlowTest.h"

#include <sstream>

namespace harness {
namespace {

using namespace platform;

class DriverTest : public FlowTest {
protected:
    // Works on the fixture's current game, so successive calls carry on from the state that the
    // previous one left.
    std::vector<Json> run(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream output;
        drive(*app, commands, output);
        std::vector<Json> answers;
        for (std::string line; std::getline(output, line);)
            answers.push_back(Json::parse(line));
        return answers;
    }
};

// The baseline is taken once, before the loop. A command that left a trace would therefore fail
// its own comparison and those that follow.
TEST_F(DriverTest, ABadCommandIsRefusedAndChangesNothing) {
    start();
    run("state");
    const Json before = run("state").at(0);
    for (const char* command : {"",
                                "dance",
                                "wait",
                                "wait -1",
                                "wait nan",
                                "wait 1 2",
                                "tap 1",
                                "tap 1e99 0",
                                "clock soon",
                                "set nothing 1",
                                "set totalCoins \"many\"",
                                "set totalCoins {",
                                "set \xFF 1",
                                "open Nowhere",
                                "open LevelScreen -1",
                                "open LevelScreen 100000",
                                "open GameScreen sideways",
                                "open ComboScreen -1",
                                "open PageCombos sideways",
                                "shot /no/such/folder/a.png",
                                "back twice"}) {
        // The state query shares the script with the bad command, which also shows that the driver
        // goes on reading after a refusal. Even the empty command takes up a line and gets its
        // answer.
        const auto answers = run(std::string(command) + "\nstate");
        EXPECT_EQ(answers.at(0).at("ok"), false) << command;
        EXPECT_TRUE(answers.at(0).at("error").is_string());
        EXPECT_EQ(answers.at(1), before) << command;
    }
}

TEST_F(DriverTest, ASetThatCannotBeSavedIsAnsweredWithTheReason) {
    start();
    // A folder with something in it now bears the name of the temporary file, so no file can be
    // written under that name.
    std::filesystem::create_directories(dataFolder / "Dorv.json.tmp/in the way");
    const auto answers = run("set totalCoins 5000");
    EXPECT_EQ(answers.at(0).at("ok"), false);
    EXPECT_THAT(answers.at(0).at("error").get<std::string>(), testing::HasSubstr("Dorv.json.tmp"));
}

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSameRun) {
    // Each run gets a new game on an empty folder, so nothing saved by the previous run can make
    // two results alike or different.
    const auto play = [this](std::uint64_t seed) {
        const harness::TempFolder folder;
        app.emplace(folder.path(), GameOptions{.size = {300, 500}, .seed = seed});
        const std::string shot = folder / "shot.png";
        // Ten commands, counted from 0: the set is 0, the shot is 8 and the final state is 9. A
        // command added or removed here shifts the index passed to at().
        const Json state = run("set levelStates.level_3 2\nopen GameScreen moves\nwait 2\npress 30 250\nmove 270 250\n"
                               "release\nclock -50\nbackground\nshot " +
                               shot + "\nstate")
                               .at(9);
        EXPECT_EQ(state.at("screen"), "GameScreen");
        EXPECT_EQ(state.at("profile").at("levelStates").at("level_3"), 2);
        EXPECT_EQ(decodePng(readFile(shot)).size(), (Size{300, 500}));
        // The state's text and the bytes of the picture are joined, so one comparison covers both.
        return state.dump() + readFile(shot);
    };
    const std::string first = play(7);
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the picture's bytes on a failure.
    EXPECT_TRUE(play(7) == first);
    // Without this, a driver that ignored the seed would pass too.
    EXPECT_FALSE(play(8) == first);
}

} // namespace
} // namespace harness
