#pragma once

#include "kiln/core/KlnClip.h"

namespace kiln {

/// A row of dots, one to a page, that stays centred as it grows.
class PageIndicator : public Container {
public:
    /// `anchor` is the middle of the row's top edge. Lengths are pixels.
    PageIndicator(BitmapPtr emptyDot, BitmapPtr fullDot, Point anchor, double gap);

    /// Pages come in order; those from before the row was made leave their places blank.
    void addDot(int page);
    void showPage(int page);

private:
    std::vector<BitmapPtr> _frames;
    double _centerX;
    double _gap;
    std::map<int, std::shared_ptr<KlnClip>> _dotsByPage;
};

} // namespace kiln
