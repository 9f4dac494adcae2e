/*
 * Names the kinds of events and lists the names logged under one kind, oldest first.
 */
#include "harness/EventLog.h"

#include <array>

namespace harness {

const char* nameOf(EventKind kind) {
    // Indexed by EventKind, so both must keep the same order; at throws beyond the end.
    constexpr std::array NAMES = {"sound", "analytics", "social", "share", "url"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

std::vector<std::string> EventLog::namesOf(EventKind kind) const {
    std::vector<std::string> names;
    for (const LoggedEvent& event : _events)
        if (event.kind == kind)
            names.push_back(event.name);
    return names;
}

} // namespace harness
