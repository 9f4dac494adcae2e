/*
 * Times whole match-three games that run without a window, with the animated clips registered or
 * not. The runtime, assets, screen and player are set up once, outside the timing; each iteration
 * then adds a board, plays 25 moves on it and discards it. Time is virtual, so the loop steps
 * frames as fast as it can.
 */
#include "EmbeddedAssets.h"
#include "game/Assets.h"
#include "game/Registry.h"
#include "game/tilemap/GameMap.h"
#include "game/tilemap/rules/MoveSearch.h"
#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"
#include "kiln/utils/KlnSwf.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

using namespace game;

namespace {

constexpr int SIDE = 7;
constexpr int NB_MOVES = 25;

struct LinesHost : BoardHost {
    DeckSlots deck() const override { return {CB_HORIZONTAL, CB_VERTICAL, NO_COMBO, NO_COMBO}; }
};

void playMove(GameMap& board) {
    // The moves are worked out afresh from the cells as they now stand.
    const std::vector<Triple> lines = getDoableCombos(board.cells());
    for (const Cell cell :
         lines.empty() ? getClickableTiles(board.cells(), 3) : CellList(lines[0].begin(), lines[0].end()))
        board.tapTile(*board.tileAt(cell));
    // The next move reads the cells again, so it has to wait until the board takes input.
    while (!board.acceptsInput())
        runtime().step();
}

/// One whole game that nobody watches, frame by frame on the virtual clock.
void headlessGame(benchmark::State& state, bool hasParticles) {
    VirtualClock clock;
    // The last argument is fixed, where the real game passes a random number, so that runs can be
    // compared.
    Runtime runtime(embeddedAssets(), {480, 800}, clock, 1);
    runtime.stage().add<KlnCore>();
    runtime.step();
    KlnCore::switchToScreen(std::make_shared<KlnScreen>());
    Assets::init();
    Registry::player = std::make_shared<Player>();

    LinesHost host;
    for ([[maybe_unused]] auto _ : state) {
        auto board = KlnCore::currentScreen->add<GameMap>(host);
        board->startMatchThree({.nbRows = SIDE, .nbCols = SIDE, .specialGrid = {SIDE, SIDE, cellCode::PLAIN}});
        if (!hasParticles)
            KlnCore::unregisterAnimatedClips(false);
        for (int move = 0; move < NB_MOVES; ++move)
            playMove(*board);
        discard(board);
    }

    // These statics outlive the local runtime, so they are emptied before it goes and the second
    // variant starts anew.
    Registry::reset();
    KlnCore::reset();
    KlnSwf::emptyDictionaries();
}

BENCHMARK_CAPTURE(headlessGame, withParticles, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(headlessGame, withoutParticles, false)->Unit(benchmark::kMillisecond);

} // namespace
