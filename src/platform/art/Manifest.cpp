/*
 * Reads the art manifest from JSON into themes and symbols. Themes come first, because symbols
 * refer to them by index; each symbol entry is then expanded, if it stands for a family, and read
 * into its states, layers and slots. Helpers throw plain errors, and Manifest::parse adds the
 * entry being read to the message.
 */
#include "platform/art/Manifest.h"

#include "platform/core/Json.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <numeric>

namespace platform {
namespace {

Point toPoint(const Json& pair) {
    return {pair.at(0), pair.at(1)};
}

ArtLayer readLayer(const Json& entry) {
    // A bare string is short for a layer with just a file, and every other field keeps its
    // default.
    if (entry.is_string())
        return {.file = entry};
    return {.file = entry.at("file"),
            .classes = entry.value("class", ""),
            .position = toPoint(entry.value("at", Json{0, 0})),
            .size = entry.contains("size") ? std::optional(toPoint(entry["size"])) : std::nullopt,
            .scale = entry.value("scale", 1.0),
            .rotation = entry.value("rotate", 0.0),
            .onlyWith = entry.value("only", ""),
            .exceptWith = entry.value("except", "")};
}

ArtState readState(const Json& entry) {
    // A bare string is short for a state that adds classes but no layers.
    if (entry.is_string())
        return {.classes = entry};
    ArtState state{.classes = entry.value("class", "")};
    for (const Json& layer : entry.value("layers", Json::array()))
        state.layers.push_back(readLayer(layer));
    return state;
}

ArtSlot readSlot(const Json& entry) {
    const Json& box = entry.at("box");
    // The leading # is cut off and the rest read as hexadecimal, so "#ff8000" gives 0xff8000.
    return {.box = {box.at(0), box.at(1), box.at(2), box.at(3)},
            .fontSize = entry.value("fontSize", 0.0),
            .color = static_cast<Rgb>(std::stoul(entry.value("color", "#000000").substr(1), nullptr, 16))};
}

// Returns indices into `themes`, so that list must keep its order once symbols have been read.
std::vector<std::size_t> readThemesOf(const Json& entry, const std::vector<ArtTheme>& themes) {
    if (!entry.contains("theme")) {
        std::vector<std::size_t> all(themes.size());
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    const auto theme = std::ranges::find(themes, entry["theme"].get<std::string>(), &ArtTheme::name);
    if (theme == themes.end())
        throw std::runtime_error("unknown theme " + entry["theme"].dump());
    return {static_cast<std::size_t>(theme - themes.begin())};
}

ArtSymbol readSymbol(const std::string& name, const Json& entry, const std::vector<ArtTheme>& themes) {
    const Point size = toPoint(entry.at("size"));
    // The symbol's entry is itself read as a state, since its "class" and "layers" keys mean the
    // same there; that gives the part common to all its states.
    ArtSymbol symbol{name, size.x, size.y, readState(entry), {}, readThemesOf(entry, themes)};
    for (const Json& state : entry.value("states", Json::array()))
        symbol.states.push_back(readState(state));
    // A symbol without states gets one blank state, so that it has a frame and ArtLibrary can
    // divide by the number of states.
    if (symbol.states.empty())
        symbol.states.emplace_back();
    // Held in a variable because items() only refers to the object, and a temporary would be gone
    // before the loop ran.
    const Json slots = entry.value("slots", Json::object());
    for (const auto& [slotName, slot] : slots.items())
        symbol.slots[slotName] = readSlot(slot);
    return symbol;
}

/// An entry with an "each" stands for a family: one symbol per value, put wherever its {placeholder} appears.
void addSymbols(Manifest& manifest, const std::string& name, Json entry) {
    if (entry.value("each", Json::object()).empty()) {
        // A repeated name is an error rather than a replacement. It also arises when a family's
        // name lacks one of its placeholders, as its values then give equal names.
        if (!manifest.symbols.emplace(name, readSymbol(name, entry, manifest.themes)).second)
            throw std::runtime_error(name + " is defined twice");
        return;
    }
    // One key is expanded per call and the recursion takes the others, so keys with 2 and 3 values
    // give 6 symbols. The name "icon-{size}" with the values "small" and "big" gives "icon-small"
    // and "icon-big".
    const std::string key = entry["each"].begin().key();
    // Copied, because the erase below destroys the original. Without that erase the recursion
    // would never end.
    const Json values = entry["each"][key];
    entry["each"].erase(key);
    const std::string placeholder = "{" + key + "}";
    const std::string text = entry.dump();
    for (const Json& value : values) {
        const std::string word = value.is_string() ? value.get<std::string>() : value.dump();
        addSymbols(manifest, replaceAll(name, placeholder, word), Json::parse(replaceAll(text, placeholder, word)));
    }
}

} // namespace

bool ArtLayer::isDrawnIn(const ArtTheme& theme) const {
    const auto uses = [&](const std::string& folder) { return std::ranges::count(theme.shapeFolders, folder) > 0; };
    // Both conditions must hold: a theme that uses the `exceptWith` folder skips the layer even if
    // it uses the `onlyWith` folder too.
    return (onlyWith.empty() || uses(onlyWith)) && !uses(exceptWith);
}

Manifest Manifest::parse(std::string_view json) {
    Manifest manifest;
    std::string place = "themes";
    try {
        const Json root = Json::parse(json);
        for (const Json& theme : root.at("themes"))
            manifest.themes.push_back(
                {theme.at("name"), theme.at("stylesheets"), theme.at("shapes"), theme.value("hardEdges", false)});
        // Checked before any symbol is read, as a symbol that names no theme takes them all and
        // would otherwise have no frames.
        if (manifest.themes.empty())
            throw std::runtime_error("there must be at least one");
        for (const auto& [name, entry] : root.at("symbols").items()) {
            place = name;
            addSymbols(manifest, name, entry);
        }
    } catch (const std::exception& error) {
        throw std::runtime_error("Art manifest, " + place + ": " + error.what());
    }
    return manifest;
}

} // namespace platform
