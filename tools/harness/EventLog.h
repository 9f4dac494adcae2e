#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace harness {

enum class EventKind { Sound, Analytics, Social, Share, Url };

/// "sound", "analytics", "social", "share" or "url".
const char* nameOf(EventKind kind);

struct LoggedEvent {
    EventKind kind;
    /// The sound, the progression, the social event, the shared text or the address.
    std::string name;
    std::map<std::string, std::string> parameters;
};

/// What the game sent to the world outside, in order.
class EventLog {
public:
    void add(LoggedEvent event) { _events.push_back(std::move(event)); }

    const std::vector<LoggedEvent>& all() const { return _events; }
    std::vector<std::string> namesOf(EventKind kind) const;
    /// Hands over the events so far and forgets them.
    std::vector<LoggedEvent> take() { return std::exchange(_events, {}); }

private:
    std::vector<LoggedEvent> _events;
};

} // namespace harness
