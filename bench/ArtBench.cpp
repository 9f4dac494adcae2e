#include "EmbeddedAssets.h"
#include "platform/art/ArtLibrary.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

using namespace platform;

namespace {

constexpr double PHONE_SCALE = 2.25;
constexpr std::size_t NB_SLOWEST = 12;

/// The mean over a symbol's frames. The budget is 5 ms for an ordinary symbol and 100 ms for a landscape.
void rasterise(benchmark::State& state, const char* symbol) {
    const ArtLibrary art(embeddedAssets());
    const int nbFrames = art.symbol(symbol).nbFrames();
    int nbDrawn = 0;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(art.rasterise(symbol, nbDrawn++ % nbFrames + 1, PHONE_SCALE));
}

double millisecondsToDraw(const ArtLibrary& art, const std::string& symbol, int frame) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(art.rasterise(symbol, frame, PHONE_SCALE));
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Each frame counts at the better of two tries, so that a busy machine does not pick the winner.
double slowestFrameOf(const ArtLibrary& art, const ArtSymbol& symbol) {
    double slowest = 0;
    for (int frame = 1; frame <= symbol.nbFrames(); ++frame)
        slowest = std::max(slowest, std::min(millisecondsToDraw(art, symbol.name, frame),
                                             millisecondsToDraw(art, symbol.name, frame)));
    return slowest;
}

/// Reports, as counters in milliseconds, the symbols whose slowest frame takes longest, and the median symbol.
void slowestSymbols(benchmark::State& state) {
    const ArtLibrary art(embeddedAssets());
    std::vector<std::pair<double, std::string>> timings;
    for ([[maybe_unused]] auto _ : state)
        for (const auto& [name, symbol] : art.manifest().symbols)
            timings.emplace_back(slowestFrameOf(art, symbol), name);
    std::ranges::sort(timings, std::greater());
    for (const auto& [milliseconds, name] : std::span(timings).first(NB_SLOWEST))
        state.counters[name] = milliseconds;
    state.counters["median"] = timings[timings.size() / 2].first;
}

BENCHMARK_CAPTURE(rasterise, tile, "TileDalto0")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rasterise, button, "BtnBigBlue")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rasterise, panel, "PopupBigGraph")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(rasterise, landscape, "BGWorld")->Unit(benchmark::kMillisecond)->Iterations(22);
BENCHMARK(slowestSymbols)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
