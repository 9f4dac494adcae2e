/*
 * Lays out a centred row of two-frame dots and shows which page is current.
 */
#include "kiln/ui/PageIndicator.h"

namespace kiln {

PageIndicator::PageIndicator(BitmapPtr emptyDot, BitmapPtr fullDot, Point anchor, double gap)
    : _frames{std::move(emptyDot), std::move(fullDot)}, _centerX(anchor.x), _gap(gap) {
    setPosition(anchor);
}

void PageIndicator::addDot(int page) {
    const auto dot = _dotsByPage[page] = add<KlnClip>(_frames);
    // With dots 10 wide and a gap of 5, page 2 starts at 30, so the row starts 20 left of its
    // centre.
    dot->x = page * (dot->width() + _gap);
    x = _centerX - (dot->x + dot->width()) / 2;
}

void PageIndicator::showPage(int page) {
    for (const auto& [dotPage, dot] : _dotsByPage)
        dot->setCurrentFrame(dotPage == page ? 1 : 0);
}

} // namespace kiln
