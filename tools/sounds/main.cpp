/*
 * Turns a recipe table into one WAV file per sound, named after it. Returns 2 for a wrong number
 * of arguments and 1 when something throws.
 */
#include "Synth.h"
#include "platform/core/FileSet.h"
#include "platform/core/Log.h"

namespace {

/// A file that is left alone makes the build skip everything that embeds it.
void writeIfChanged(const std::filesystem::path& path, const std::string& bytes) {
    if (!exists(path) || platform::readFile(path) != bytes)
        platform::writeFile(path, bytes);
}

void writeSounds(const std::filesystem::path& table, const std::filesystem::path& folder) {
    create_directories(folder);
    // The whole table is read before the first file is written, so a faulty recipe leaves the
    // existing sounds as they were.
    for (const auto& [name, recipe] : sounds::readRecipes(platform::readFile(table)))
        writeIfChanged(folder / (name + ".wav"), platform::encodeWav(sounds::synthesise(recipe)));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        platform::log::error("Usage: grellapop-sounds RECIPES.json FOLDER");
        return 2;
    }
    try {
        writeSounds(argv[1], argv[2]);
    } catch (const std::exception& error) {
        platform::log::error(argv[1], ": ", error.what());
        return 1;
    }
}
