/*
 * Drives a whole headless game for tests, mostly by passing the fixture's app to the shared
 * harness steps. A launch or start has to come first, since the other steps work on the running
 * app or on its current screen. Moves are chosen from the board's current cells, and waiting steps
 * frames until the board accepts input or reports its end.
 */
#include "support/FlowTest.h"

#include "EmbeddedAssets.h"
#include "game/Assets.h"
#include "game/tilemap/rules/MoveSearch.h"
#include "harness/Screens.h"
#include "harness/Steps.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"

using namespace harness;

namespace {

constexpr double REVEAL_SECONDS = 0.75;

} // namespace

// Takes the column order from the header of the shipped table, so rows need to name only the
// columns they fill.
std::string levelTable(const std::vector<LevelRow>& rows) {
    const std::string_view shipped = embeddedAssets().read(game::Assets::LEVELS_FILE);
    const std::string header(shipped.substr(0, shipped.find('\n')));
    std::vector<std::string> lines = {header};
    // Each row is copied, because the lookups below add an empty entry for any column it lacks.
    for (LevelRow row : rows) {
        // The header already counts as one line, so the first row gets level 0.
        row["LEVEL"] = std::to_string(lines.size() - 1);
        std::vector<std::string> cells;
        for (const std::string& column : platform::split(header, "\t"))
            cells.push_back(row[column]);
        lines.push_back(platform::join(cells, "\t"));
    }
    return platform::join(lines, "\n");
}

void FlowTest::launch(const GameOptions& options) {
    // Emplacing destroys a running game before the new one is built on the same folder.
    app.emplace(dataFolder.path(), options);
    waitForTheFirstScreen(*app);
}

void FlowTest::start(const GameOptions& options) {
    app.emplace(dataFolder.path(), options);
    // Set before the waiting steps any frames, so the first screen is reached with the lessons
    // already marked as seen.
    game::player().hasSeenTuto = true;
    waitForTheFirstScreen(*app);
}

void FlowTest::wearTheme(int theme) {
    harness::HeadlessGame::set("hasSkin" + std::to_string(theme), true);
    harness::HeadlessGame::set("skin", theme);
}

void FlowTest::open(const std::string& className, const std::string& argument) {
    screenOpener(className, argument)();
    wait(SWITCH_SECONDS);
}

void FlowTest::waitUntil(const std::function<bool()>& condition, double maxSeconds) {
    harness::waitUntil(*app, condition, maxSeconds);
}

void FlowTest::waitForScreen(const std::string& className) {
    harness::waitForScreen(*app, className);
}

void FlowTest::slide(platform::Point from, platform::Point to) {
    harness::slide(*app, from, to);
}

void FlowTest::walkThroughLessons() {
    harness::walkThroughLessons(*app);
}

void FlowTest::beginLevel(int iLevel) {
    open("LevelScreen", std::to_string(iLevel));
    tapButton("OK");
    wait(REVEAL_SECONDS);
}

game::GameScreen& FlowTest::play() {
    // A cast to a reference throws std::bad_cast when the screen is of another kind.
    return dynamic_cast<game::GameScreen&>(*kiln::KlnCore::currentScreen);
}

game::LevelScreen& FlowTest::level() {
    return dynamic_cast<game::LevelScreen&>(play());
}

void FlowTest::playMove(const game::Triple& triple) {
    harness::playMove(*app, triple);
}

void FlowTest::playAnyMove() {
    const game::Cells cells = play().gameMap().cells();
    if (const auto lines = game::getDoableCombos(cells); !lines.empty()) {
        playMove(lines.front());
        return;
    }
    const game::CellList tiles = game::getClickableTiles(cells, 3);
    // With fewer than three tiles, at() throws instead of playing a partial move.
    playMove({tiles.at(0), tiles.at(1), tiles.at(2)});
}

void FlowTest::waitForBoard() {
    waitUntil([] { return play().gameMap().acceptsInput(); });
}

void FlowTest::playToTheEnd() {
    const game::GameMap& board = play().gameMap();
    while (!board.hasReportedEnd()) {
        if (board.acceptsInput())
            playAnyMove();
        // The last move may end the game without the board taking input again, so either outcome
        // ends the wait.
        waitUntil([&] { return board.acceptsInput() || board.hasReportedEnd(); });
    }
}

std::vector<std::string> FlowTest::takeEvents(EventKind kind) {
    // The names are read before take() clears the record for the next call.
    auto names = app->recorders().events->namesOf(kind);
    app->recorders().events->take();
    return names;
}
