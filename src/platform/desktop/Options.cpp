/*
 * Turns the command line into `Options`. Each value option has a handler that runs during the
 * parse, checks its text and stores the result. Bad input leaves as std::runtime_error, while a
 * request for help or the version is answered here and yields no options.
 */
#include "platform/desktop/Options.h"

#include "platform/core/Strings.h"

#include <CLI/CLI.hpp>

namespace platform {
namespace {

constexpr int MIN_SIDE = 120;
constexpr int MAX_SIDE = 4096;

std::optional<int> parseSide(const std::string& text) {
    const auto side = parseNumber<int>(text);
    return side && *side >= MIN_SIDE && *side <= MAX_SIDE ? side : std::nullopt;
}

} // namespace

std::filesystem::path parseDataFolder(const std::string& text) {
    std::error_code ignored;
    // A path where nothing exists yet is accepted. The error code keeps a failed lookup from
    // throwing.
    if (std::filesystem::exists(text, ignored) && !std::filesystem::is_directory(text, ignored))
        throw std::runtime_error("--data-dir wants a folder, and \"" + text + "\" is not one");
    return text;
}

Size parseSize(const std::string& text) {
    const auto sides = split(text, "x");
    const auto width = parseSide(sides.front());
    const auto height = parseSide(sides.back());
    // "800" alone is a single piece, both front and back, so only the count refuses it;
    // "800x600x2" fails the same way.
    if (sides.size() != 2 || !width || !height)
        throw std::runtime_error("--size wants WIDTHxHEIGHT, each from " + std::to_string(MIN_SIDE) + " to " +
                                 std::to_string(MAX_SIDE) + ", not \"" + text + "\"");
    return {*width, *height};
}

std::optional<Options> parseOptions(int argc, const char* const* argv, const ProgramInfo& program) {
    Options options;
    CLI::App app(program.description, program.command);
    const auto addOption = [&app](const char* name, const char* valueName, const char* help, const auto& adopt) {
        app.add_option_function<std::string>(name, adopt, help)->type_name(valueName);
    };
    addOption("--size", "WxH", "The window's size in pixels (default: portrait, fitted to the display)",
              [&](const std::string& text) { options.size = parseSize(text); });
    addOption("--data-dir", "DIR", "Where progress is saved (default: your data folder)",
              [&](const std::string& path) { options.dataFolder = parseDataFolder(path); });
    addOption("--settings", "FILE", "A JSON file of ids, keys and addresses",
              [&](const std::string& path) { options.settingsFile = path; });
    app.add_flag("--verbose", options.isVerbose, "Write the debug output to standard error");
    app.set_version_flag("--version", program.command + " " + program.version);

    try {
        // What `parseSize` and `parseDataFolder` throw is no CLI::ParseError, so it passes both
        // handlers unchanged.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        // Prints the help or version text. CLI::Success derives from CLI::ParseError, so it must
        // be caught first.
        app.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(std::string(error.what()) + " (try --help)");
    }
    return options;
}

} // namespace platform
