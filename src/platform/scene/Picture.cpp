/*
 * Draws, measures and hit-tests one optional bitmap; with none, the bounds are empty, nothing is
 * hit and nothing is drawn.
 */
#include "platform/scene/Picture.h"

namespace platform {

Rect Picture::contentBounds(const Matrix& transform) const {
    return bitmap ? transform.applyToRect(bitmap->rect()) : Rect{};
}

bool Picture::contentCovers(Point local) const {
    return bitmap && bitmap->rect().contains(local);
}

void Picture::paintContent(DrawList& list, const DrawOptions& options) const {
    if (!bitmap)
        return;
    // The item gets a bare pointer, so the bitmap must outlive the list's use.
    list.push_back({bitmap.get(), options});
    list.back().options.isSmoothed = isSmoothed;
}

} // namespace platform
