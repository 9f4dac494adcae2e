#include "EmbeddedAssets.h"
#include "platform/art/ArtLibrary.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double PHONE_SCALE = 2.25;

void rasterise(benchmark::State& state, const char* symbol) {
    const platform::ArtLibrary art(embeddedAssets());
    const int nbFrames = art.symbol(symbol).nbFrames();
    int nbDrawn = 0;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(art.rasterise(symbol, nbDrawn++ % nbFrames + 1, PHONE_SCALE));
}

BENCHMARK_CAPTURE(rasterise, tile, "Tile0")->Unit(benchmark::kMillisecond);

} // namespace
