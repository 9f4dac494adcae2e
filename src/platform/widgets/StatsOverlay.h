#pragma once

#include "platform/scene/Container.h"
#include "platform/widgets/Label.h"

namespace platform {

/// Shows the frame rate, the memory in use and the number of nodes, refreshed every second of wall time.
class StatsOverlay : public Container {
public:
    StatsOverlay();

private:
    void countFrame();
    void show(double framesPerSecond);

    std::shared_ptr<Label> _label;
    double _periodStartMs;
    int _nbFrames = 0;
};

} // namespace platform
