/*
 * Lays out a gauge from three pictures in a row and stretches the middle one to show progress.
 * Changes of length go through setFillWidth, which also moves the end cap, so that fill and cap
 * stay together; showPieces hides all three at zero.
 */
#include "kiln/ui/KlnBar.h"

#include "kiln/core/Disposal.h"
#include "kiln/core/KlnCore.h"

#include <cmath>

namespace kiln {
namespace {

constexpr double NB_STEPS = 1000;
/// In steps: 0.6 - 0.2 comes out a hair below 0.4, and must not be cut to 0.399.
constexpr double ROUNDING_SLACK = 1e-6;

std::shared_ptr<Picture> pictureAt(BitmapPtr pixels, int x, int y) {
    auto picture = std::make_shared<Picture>(std::move(pixels));
    picture->setPosition({scaled(x), scaled(y)});
    return picture;
}

} // namespace

KlnBar::KlnBar(BitmapPtr barStartBmpd, BitmapPtr barFillBmpd, BitmapPtr barEndBmpd, const BarOptions& options)
    : _options(options), _barStart(add<Picture>(std::move(barStartBmpd))),
      _barFill(add<Picture>(std::move(barFillBmpd))), _barEnd(add<Picture>(std::move(barEndBmpd))) {
    _barFill->x = _barStart->width();
    setFillWidth(_barFill->width());
    // Only the three pieces exist yet, so a background or front added later keeps its own height.
    if (options.forcedHeight != 0)
        for (const NodePtr& piece : children())
            piece->setHeight(scaledInt(options.forcedHeight));
    showPieces(false);
}

void KlnBar::reset() {
    _progress = 0;
    showPieces(false);
    setFillWidth(0);
}

void KlnBar::addBackground(BitmapPtr barBGBmpd, int xOffset, int yOffset) {
    _barBG = pictureAt(std::move(barBGBmpd), xOffset, yOffset);
    addChildAt(_barBG, 0);
}

void KlnBar::addFront(BitmapPtr barFrontBmpd, int xOffset, int yOffset) {
    _barFront = addChild(pictureAt(std::move(barFrontBmpd), xOffset, yOffset));
}

void KlnBar::setProgress(double progress) {
    _progress = progress > 0 ? std::min(std::trunc(progress * NB_STEPS + ROUNDING_SLACK) / NB_STEPS, 1.0) : 0;
    showPieces(_progress > 0);
    // With a full size of 200 and caps of 10, a progress of 0.5 leaves 100 - 20 = 80 for the fill.
    // At 0.05 the caps need more than the 10 there are, so the fill stops at 0 instead of going
    // negative.
    if (_progress > 0)
        setFillWidth(std::max(0.0, _options.fullBarSize * _progress - _barEnd->width() - _barStart->width()));
}

void KlnBar::dispose() {
    cancelCallbacks();
    discardChildren(*this);
}

void KlnBar::showPieces(bool isShown) {
    _barStart->isVisible = _barFill->isVisible = _barEnd->isVisible = isShown;
}

void KlnBar::setFillWidth(double width) {
    _barFill->setWidth(width);
    _barEnd->x = _barFill->x + width + _options.barEndOffset;
}

} // namespace kiln
