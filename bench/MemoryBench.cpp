#include "bot/Playthrough.h"
#include "harness/TempFolder.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

// What a new player's first half hour costs in memory, at the smallest window. The peak belongs to the whole process,
// so run this on its own: grellapop-bench --benchmark_filter=peakMemory
namespace {

/// "Level 10".
constexpr int LAST_LEVEL = 9;
constexpr double BYTES_PER_MIB = 1024.0 * 1024.0;

/// The resident set's high-water mark, in bytes.
double peakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_not_of(' ', line.find(':') + 1))) * 1024;
    return 0;
}

/// Lowers the high-water mark to what is resident now.
void forgetThePeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void peakMemoryThroughTheLessonsAndTenLevels(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        forgetThePeak();
        const harness::TempFolder dataFolder;
        bot::Playthrough playthrough(dataFolder.path());
        playthrough.launch();
        playthrough.walkThroughLessons();
        playthrough.playUntilWon(LAST_LEVEL);
        state.counters["peak_MiB"] = peakResidentBytes() / BYTES_PER_MIB;
    }
}

BENCHMARK(peakMemoryThroughTheLessonsAndTenLevels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
