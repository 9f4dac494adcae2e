/*
 * Parses the JSON table and expands it into self-contained recipes. Each run becomes a series of
 * notes, and each note carries its own copy of its instrument, so synthesis needs no lookups. A
 * missing required key throws, while optional ones fall back to a default.
 */
#include "Recipe.h"

#include "platform/core/Json.h"

namespace sounds {
namespace {

using platform::Json;

constexpr double DEFAULT_PEAK = 0.89;

Instrument readInstrument(const Json& entry) {
    // bendTime defaults to 1 and not 0, because the synthesiser divides by it.
    Instrument instrument{entry.at("attack"), entry.value("bend", 0.0), entry.value("bendTime", 1.0)};
    for (const std::string kind : {"tones", "noises"})
        for (const Json& row : entry.value(kind, Json::array()))
            instrument.partials.push_back({row.at(0), row.at(1), row.at(2), kind == "noises"});
    return instrument;
}

/// A run is some notes on one instrument, evenly spaced.
void addRun(Recipe& recipe, const Json& run, const Json& instruments) {
    Note note{.instrument = readInstrument(instruments.at(run.at("play").get<std::string>())),
              .start = run.value("at", 0.0),
              .gain = run.value("gain", 1.0),
              .ring = run.value("ring", 1.0)};
    for (const Json& degree : run.at("notes")) {
        note.degree = degree;
        recipe.notes.push_back(note);
        // The changes build up from note to note: from 0 with "every" 80 and "swell" 0.5, three
        // notes start at 0, 80 and 160 with gains 1, 0.5 and 0.25.
        note.start += run.value("every", 0.0);
        note.gain *= run.value("swell", 1.0);
    }
}

Recipe readRecipe(const Json& entry, const Json& table) {
    // With "like", the runs, room and peak all come from the other sound, and only "shift" is read
    // from this entry. This goes one level deep: the model needs runs of its own, and its own
    // shift is not applied.
    const Json& model = entry.contains("like") ? table.at("sounds").at(entry["like"].get<std::string>()) : entry;
    Recipe recipe{.room = model.value("room", 0.0), .peak = model.value("peak", DEFAULT_PEAK)};
    for (const Json& run : model.at("runs"))
        addRun(recipe, run, table.at("instruments"));
    for (Note& note : recipe.notes)
        note.degree += entry.value("shift", 0);
    return recipe;
}

} // namespace

std::map<std::string, Recipe> readRecipes(std::string_view json) {
    const Json table = Json::parse(json);
    std::map<std::string, Recipe> recipes;
    for (const auto& [name, entry] : table.at("sounds").items()) {
        try {
            recipes[name] = readRecipe(entry, table);
        } catch (const Json::exception& error) {
            // Adds the sound's name, which the JSON error lacks. A syntax error in the table is
            // thrown by the parse above, outside this handler.
            throw std::runtime_error(name + ": " + error.what());
        }
    }
    return recipes;
}

} // namespace sounds
