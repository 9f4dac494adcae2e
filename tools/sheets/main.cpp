/*
 * Reads the options, loads the art from a folder or from the program itself, and writes the sheets
 * as PNG files. Each theme gets a mock board and, if the filter matches something, a contact
 * sheet; one greyscale sheet covers all themes. Each path is printed once its file is saved.
 * Errors thrown on the way end up in main's handler, which prints them and returns 1.
 */
#include "ContactSheet.h"
#include "EmbeddedAssets.h"
#include "GreyscaleSheet.h"
#include "MockBoard.h"
#include "platform/gfx/ImageFiles.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace platform;
using namespace sheets;

namespace {

struct Options {
    std::filesystem::path output = "build/sheets";
    std::filesystem::path assets;
    std::string filter;
    double scale = 1;
};

void writeSheets(const Options& options) {
    // Declared before the studio, and so destroyed after it, as the studio requires.
    const FileSet files = options.assets.empty() ? embeddedAssets() : FileSet::fromFolder(options.assets);
    // A malformed expression throws here, before the output folder is made.
    const std::regex filter(options.filter);
    Studio studio(files, options.scale);
    const auto save = [&](const Bitmap& sheet, const std::string& name) {
        const std::filesystem::path path = options.output / (name + ".png");
        savePng(sheet, path);
        std::cout << path.string() << '\n';
    };

    std::filesystem::create_directories(options.output);
    for (std::size_t theme = 0; theme < studio.manifest().themes.size(); ++theme) {
        const std::string& name = studio.manifest().themes[theme].name;
        // The filter affects this sheet alone; the board is drawn even when no symbol matches.
        if (const auto sheet = drawContactSheet(studio, theme, filter))
            save(*sheet, "symbols-" + name);
        save(drawMockBoard(studio, theme), "board-" + name);
    }
    save(drawGreyscaleSheet(studio), "greyscale");
}

} // namespace

// The handler belongs to the whole function, so it also covers the setting up of the options.
// Parsing errors and --help are dealt with inside CLI11_PARSE, which returns its own exit code.
int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws the game's art on contact sheets and mock boards, one of each per theme.");
    app.add_option("-o,--output", options.output, "Folder for the pictures")->capture_default_str();
    app.add_option("-a,--assets", options.assets, "Read this assets folder instead of the embedded files")
        ->check(CLI::ExistingDirectory);
    app.add_option("-f,--filter", options.filter, "Regular expression: list only the symbols whose names match");
    app.add_option("-s,--scale", options.scale, "Pixels per reference unit")
        ->check(CLI::Range(0.25, 4.0))
        ->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    writeSheets(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
