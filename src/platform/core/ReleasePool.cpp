/*
 * Counts the open pools, which share a single list of parked objects.
 */
#include "platform/core/ReleasePool.h"

#include <utility>
#include <vector>

namespace platform {
namespace {

int nbOpenPools = 0;
std::vector<std::shared_ptr<const void>> parked;

} // namespace

ReleasePool::ReleasePool() {
    ++nbOpenPools;
}

ReleasePool::~ReleasePool() {
    // The list is emptied before its objects die, so destructors that open pools or retain objects
    // find it sound.
    if (--nbOpenPools == 0)
        std::exchange(parked, {}).clear();
}

void ReleasePool::retain(std::shared_ptr<const void> object) {
    if (nbOpenPools > 0)
        parked.push_back(std::move(object));
}

} // namespace platform
