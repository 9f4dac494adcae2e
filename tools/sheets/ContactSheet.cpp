/*
 * Collects a picture and a caption for each matching frame, arranges them in rows, then paints
 * them on one bitmap. The order matters: layOut sets the positions that the painting reads, and
 * the room it returns gives the sheet its size. The theme's ground is chosen first, because the
 * captions are rendered in an ink that depends on it.
 */
#include "ContactSheet.h"

#include <algorithm>

using namespace platform;

namespace sheets {
namespace {

constexpr double SHEET_WIDTH = 1500;
constexpr double GAP = 10;

struct Entry {
    Bitmap picture;
    Bitmap caption;
    Point position;

    int width() const { return std::max(picture.width(), caption.width()); }
    int height() const { return picture.height() + caption.height(); }
};

std::vector<Entry> entriesOf(Studio& studio, std::size_t theme, const std::regex& filter, Rgb ink) {
    std::vector<Entry> entries;
    for (const auto& [name, symbol] : studio.manifest().symbols) {
        if (!std::regex_search(name, filter))
            continue;
        // Frames count from 1 and go through all states of one theme entry before the next. With 3
        // states, frame 4 gives (4 - 1) / 3 = 1, the second entry of the symbol's themes.
        for (int frame = 1; frame <= symbol.nbFrames(); ++frame)
            if (symbol.themes[(frame - 1) / symbol.states.size()] == theme)
                entries.push_back(
                    {studio.frame(name, frame), studio.caption(name + " #" + std::to_string(frame), ink)});
    }
    return entries;
}

/// Fills rows from the left, the lowest pictures first, and returns the room taken.
Rect layOut(std::vector<Entry>& entries) {
    // Entries of like height share a row, which wastes little room; stable, so equal heights keep
    // the manifest's order.
    std::ranges::stable_sort(entries, {}, &Entry::height);
    Rect used;
    Point cursor{GAP, GAP};
    for (Entry& entry : entries) {
        // An entry wider than the sheet stays where it is when it is first in its row, as a new
        // row would not help.
        if (cursor.x > GAP && cursor.x + entry.width() > SHEET_WIDTH)
            cursor = {GAP, used.bottom()};
        entry.position = cursor;
        // The gap is counted in, so the next row can start right at the bottom: a first row 40
        // high from y = 10 ends at 60.
        used = used.united({cursor.x, cursor.y, entry.width() + GAP, entry.height() + GAP});
        cursor.x += entry.width() + GAP;
    }
    return used;
}

} // namespace

std::optional<Bitmap> drawContactSheet(Studio& studio, std::size_t theme, const std::regex& filter) {
    const Argb ground = studio.groundOf(theme);
    // The light ground has a brightness of 220 and gets black captions, the dark one 67 and gets
    // white.
    std::vector<Entry> entries = entriesOf(studio, theme, filter, brightnessOf(ground) > 128 ? 0x000000 : 0xFFFFFF);
    if (entries.empty())
        return std::nullopt;

    const Rect used = layOut(entries);
    Bitmap sheet(static_cast<int>(used.right()), static_cast<int>(used.bottom()), ground);
    for (const Entry& entry : entries) {
        sheet.drawAt(entry.picture, entry.position);
        sheet.drawAt(entry.caption, entry.position + Point{0, 1.0 * entry.picture.height()});
    }
    return sheet;
}

} // namespace sheets
