/*
 * Splits an area into horizontal bands, which the calling thread and its helpers take from one
 * atomic counter, so that whoever finishes early takes the next.
 */
#include "platform/gfx/Bands.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>
#include <vector>

namespace platform {

void forEachBand(const Rect& area, int bandHeight, const std::function<void(const Rect&)>& work) {
    // 100 rows in bands of 32 make 4 bands; the intersection cuts the last to 4 rows.
    const int nbBands = static_cast<int>(std::ceil(area.height / bandHeight));
    std::atomic<int> nextBand = 0;
    const auto takeBands = [&] {
        for (int band = nextBand++; band < nbBands; band = nextBand++)
            work(area.intersected({area.x, area.y + band * bandHeight, area.width, 1.0 * bandHeight}));
    };

    static const int nbCores = static_cast<int>(std::thread::hardware_concurrency());
    std::vector<std::future<void>> others;
    // Where no thread can be started, the call is deferred and finds nothing left to do.
    for (int i = 1; i < std::min(nbCores, nbBands); ++i)
        others.push_back(std::async(std::launch::async | std::launch::deferred, takeBands));
    takeBands();
    // get() also rethrows what `work` threw in a helper.
    for (std::future<void>& other : others)
        other.get();
}

} // namespace platform
