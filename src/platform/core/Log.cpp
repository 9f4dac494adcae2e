/*
 * Keeps one verbosity flag and one sink for the whole program; each line goes to the sink, or to
 * standard error while that is empty.
 */
#include "platform/core/Log.h"

#include <iostream>

namespace platform::log {
namespace {

bool verbose = false;
Sink currentSink;

} // namespace

void setVerbose(bool isVerbose) {
    verbose = isVerbose;
}

bool isVerbose() {
    return verbose;
}

void setSink(Sink sink) {
    currentSink = std::move(sink);
}

void write(const std::string& line) {
    if (currentSink)
        currentSink(line);
    else
        std::cerr << line << '\n';
}

} // namespace platform::log
