#pragma once

#include "platform/core/Geometry.h"

#include <filesystem>
#include <string>

namespace platform {

/// The command line of a program that runs in a window.
struct Options {
    std::optional<Size> size;
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> settingsFile;
    bool isVerbose = false;
};

struct ProgramInfo {
    std::string command;
    std::string version;
    std::string description;
};

/// Nothing when the program has only to print its help or its version, which this does. Throws std::runtime_error, with
/// a one-line message, on a bad option.
std::optional<Options> parseOptions(int argc, const char* const* argv, const ProgramInfo& program);

/// Reads "480x800". Throws std::runtime_error on anything else, or on a size that no screen has.
Size parseSize(const std::string& text);
/// A folder, or a path where none is yet: it is made when the game starts. Throws std::runtime_error on anything else.
std::filesystem::path parseDataFolder(const std::string& text);

} // namespace platform
