/*
 * Picks the font for a style and a text, and keeps fonts open for reuse. A registered face is
 * tried first, with its traits worked into the style; the device's file comes next. Both ways end
 * in one list of open fonts, which knows a file by the address of its bytes, so those bytes must
 * stay where they are.
 */
#include "platform/text/FontLibrary.h"

#include "platform/core/FileSet.h"
#include "platform/text/DeviceFonts.h"

#include <algorithm>

namespace platform {
namespace {

constexpr std::size_t MAX_OPEN_FONTS = 16;
/// Emboldening widens the glyphs but not their advances, so a tight face would run together.
constexpr double ALWAYS_BOLD_SPACING = 1.0 / 16;

// Blank text counts as shown and keeps the registered face. One covered character is enough too: a
// face that has "é" but not "漢" is kept for "é漢".
bool showsNothingOf(const Font& font, std::u32string_view text) {
    const auto isInk = [](char32_t character) { return character > U' '; };
    return std::ranges::any_of(text, isInk) &&
           std::ranges::none_of(text, [&](char32_t character) { return isInk(character) && font.hasGlyph(character); });
}

} // namespace

void FontLibrary::registerFont(const std::string& name, std::string_view file, FaceTraits traits) {
    _registered[name] = {file, traits};
}

std::shared_ptr<const Font> FontLibrary::fontFor(const FontStyle& style, std::u32string_view text) {
    if (const auto registered = _registered.find(style.name); registered != _registered.end()) {
        const FaceTraits& traits = registered->second.traits;
        // A copy, so that the device fallback below gets the style as the caller gave it.
        FontStyle weighted = style;
        if (traits.isAlwaysBold) {
            weighted.isBold = true;
            weighted.letterSpacing = ALWAYS_BOLD_SPACING;
        }
        weighted.hasMisleadingLineBox = traits.hasMisleadingLineBox;
        auto font = open(registered->second.file, weighted);
        if (!showsNothingOf(*font, text))
            return font;
    }
    return open(deviceFile(style.name), style);
}

std::shared_ptr<const Font> FontLibrary::open(std::string_view file, const FontStyle& style) {
    const auto found = std::find_if(_open.begin(), _open.end(), [&](const OpenFont& candidate) {
        // The whole style counts, its name included, so two names that lead to the same device
        // file are opened separately.
        return candidate.file == file.data() && candidate.style == style;
    });
    if (found != _open.end())
        _open.splice(_open.begin(), _open, found);
    else
        _open.push_front({file.data(), style, std::make_shared<const Font>(file, style)});
    // One call adds at most one font, so dropping one restores the limit, and it is never the font
    // about to be returned. Whoever still holds the dropped font keeps it alive.
    if (_open.size() > MAX_OPEN_FONTS)
        _open.pop_back();
    return _open.front().font;
}

std::string_view FontLibrary::deviceFile(const std::string& name) {
    if (const auto path = findDeviceFont(name)) {
        std::string& bytes = _deviceFilesByPath[path->string()];
        // Read on first use and then kept. Map entries do not move when others are added, so views
        // of these bytes stay valid.
        if (bytes.empty())
            bytes = readFile(*path);
        return bytes;
    }
    if (_registered.empty())
        throw std::runtime_error("No font is available for \"" + name + "\"");
    // The first by name order, not by order of registration.
    return _registered.begin()->second.file;
}

} // namespace platform
