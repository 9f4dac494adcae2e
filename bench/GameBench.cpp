#include "game/Registry.h"
#include "harness/HeadlessGame.h"
#include "harness/PlaySurvey.h"
#include "harness/Screens.h"
#include "harness/TempFolder.h"
#include "platform/scene/Compositor.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

// The real game at a phone's size.
namespace {

using namespace game;
using namespace harness;

constexpr Size SCREEN = {1080, 1920};

/// On an empty save, with nothing cached.
struct FreshGame {
    TempFolder dataFolder;
    HeadlessGame game{dataFolder.path(), {.size = SCREEN}};
};

double secondsTakenBy(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Some pictures are only drawn when they are first shown, so this counts that too.
double secondsToShow(const std::string& screen) {
    return secondsTakenBy([&] {
        screenOpener(screen)();
        KlnCore::currentScreen->alpha = 1;
        DrawList list;
        runtime().stage().paint(list, {});
    });
}

/// Blue and green, but for the red line to play in its top row.
BoardSetup twoColorBoard() {
    constexpr int SIDE = 7;
    Grid<int> colors(SIDE, SIDE);
    for (const Cell cell : colors.cellsByRow())
        colors[cell] = cell.row == 0 && cell.col < 3 ? 3 : cell.col < 4 ? 0 : 1;
    return {.nbRows = SIDE, .nbCols = SIDE, .specialGrid = {SIDE, SIDE, cellCode::PLAIN}, .forcedColors = colors};
}

/// The slowest frame, update and compositing, from a move to the end of the two-colour square clear that follows it.
void heaviestFrame(benchmark::State& state) {
    constexpr int NB_FRAMES = 2 * FRAMES_PER_SECOND;
    FreshGame fresh;
    screenOpener("GameScreen")();
    Compositor compositor(SCREEN);
    for ([[maybe_unused]] auto _ : state) {
        GameMap& board = playScreen()->gameMap();
        board.startMatchThree(twoColorBoard());
        playScreen()->moves()->setNbMoves(Registry::GAME_MODE_NB_MOVES);
        fresh.game.wait(3);
        compositor.update({&runtime().stage()});
        board.playMove({{{0, 0}, {1, 0}, {2, 0}}});

        double slowest = 0;
        for (int frame = 0; frame < NB_FRAMES; ++frame)
            slowest = std::max(slowest, secondsTakenBy([&] {
                                   runtime().step();
                                   compositor.update({&runtime().stage()});
                               }));
        state.SetIterationTime(slowest);
    }
}

void firstBuild(benchmark::State& state, const std::string& screen) {
    for ([[maybe_unused]] auto _ : state) {
        const FreshGame fresh;
        state.SetIterationTime(secondsToShow(screen));
    }
}

/// Every tenth level the map also has a new landscape to draw.
void mapWithANewLandscape(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        const FreshGame fresh;
        player().lastUnlockedLevel = static_cast<int>(state.range());
        state.SetIterationTime(secondsToShow("WorldScreen"));
    }
}

void timedByHand(benchmark::internal::Benchmark* measure) {
    measure->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
}

BENCHMARK(heaviestFrame)->Apply(timedByHand);
BENCHMARK(mapWithANewLandscape)->DenseRange(9, 99, Registry::LEVEL_PACE_FOR_BG)->Apply(timedByHand);

[[maybe_unused]] const bool areScreensRegistered = [] {
    for (const std::string& screen : screenNames())
        benchmark::RegisterBenchmark(("firstBuild/" + screen).c_str(), firstBuild, screen)->Apply(timedByHand);
    return true;
}();

} // namespace
