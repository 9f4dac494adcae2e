#pragma once

#include "platform/core/Log.h"

#include <vector>

/// Collects what would go to standard error. Debug lines only come after `log::setVerbose(true)`, which it undoes.
class LogCapture {
public:
    LogCapture() {
        platform::log::setSink([this](const std::string& line) { lines.push_back(line); });
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    ~LogCapture() {
        platform::log::setSink(nullptr);
        platform::log::setVerbose(false);
    }

    std::vector<std::string> lines;
};
