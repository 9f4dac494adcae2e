#pragma once

#include <functional>
#include <sstream>
#include <string>

namespace platform::log {

using Sink = std::function<void(const std::string& line)>;

void setVerbose(bool isVerbose);
bool isVerbose();

/// Sends the lines somewhere else than standard error; an empty sink restores it.
void setSink(Sink sink);

void write(const std::string& line);

/// A line that the player must see, whatever the verbosity.
template <class... Pieces>
void error(const Pieces&... pieces) {
    std::ostringstream line;
    (line << ... << pieces);
    write(line.str());
}

/// A line of the debug output, which is silent unless verbose.
template <class... Pieces>
void debug(const Pieces&... pieces) {
    if (isVerbose())
        error(pieces...);
}

} // namespace platform::log
