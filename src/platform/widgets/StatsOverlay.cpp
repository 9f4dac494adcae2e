/*
 * Counts frames on the runtime's frame signal and, once a period of wall time is over, writes
 * rate, memory and node count into a label.
 */
#include "platform/widgets/StatsOverlay.h"

#include "platform/Runtime.h"
#include "platform/scene/Shape.h"

#include <unistd.h>

#include <cmath>
#include <fstream>

namespace platform {
namespace {

constexpr Rect PLATE = {0, 0, 96, 50};
constexpr Point TEXT_POSITION = {5, 3};
constexpr double PERIOD_MS = 1000;

/// 0 where the system does not tell.
long residentMegabytes() {
    long nbMappedPages = 0;
    long nbResidentPages = 0;
    // The second number counts resident pages. With pages of 4096 bytes, 25600 of them make
    // 104857600 bytes, shifted down to 100.
    std::ifstream("/proc/self/statm") >> nbMappedPages >> nbResidentPages;
    return nbResidentPages * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

StatsOverlay::StatsOverlay() : _periodStartMs(runtime().clock().wallMs()) {
    setInteractive(false);
    add<Shape>()->fillRect(PLATE, 0xD0101828);
    _label = add<Label>("", TextFormat{.font = {.size = 12}, .color = 0x9CF7A8});
    _label->setPosition(TEXT_POSITION);
    // Nothing is measured before the first period ends.
    show(FRAMES_PER_SECOND);
    runtime().enterFrame.connect(*this, [this] { countFrame(); });
}

void StatsOverlay::countFrame() {
    ++_nbFrames;
    // If the wall clock is set back, the distance still counts; a negative one would freeze the
    // display until the clock caught up.
    const double elapsedMs = std::abs(runtime().clock().wallMs() - _periodStartMs);
    if (elapsedMs < PERIOD_MS)
        return;
    // Divided by the time really passed: 61 frames in 1017 ms show as 60.
    show(_nbFrames * 1000 / elapsedMs);
    _periodStartMs = runtime().clock().wallMs();
    _nbFrames = 0;
}

void StatsOverlay::show(double framesPerSecond) {
    _label->setText(std::to_string(std::lround(framesPerSecond)) + " FPS\n" + std::to_string(residentMegabytes()) +
                    " MB\n" + std::to_string(Node::nbAlive()) + " nodes");
}

} // namespace platform
