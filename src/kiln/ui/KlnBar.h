#pragma once

#include "kiln/interfaces/IDisposable.h"
#include "platform/scene/Container.h"
#include "platform/scene/Picture.h"

namespace kiln {

struct BarOptions {
    /// The length of the full bar, caps included, in pixels.
    int fullBarSize = 0;
    /// Pixels between the fill and the end cap; negative to overlap them.
    int barEndOffset = 0;
    /// In reference units; 0 leaves the pictures their own heights.
    int forcedHeight = 0;
};

/// A horizontal gauge: a start cap, a fill stretched to the progress, and an end cap. It starts empty, and an empty bar
/// shows only its background and its front.
class KlnBar : public Container, public IDisposable {
public:
    KlnBar(BitmapPtr barStartBmpd, BitmapPtr barFillBmpd, BitmapPtr barEndBmpd, const BarOptions& options);

    /// Empties the bar without going through `setProgress`.
    virtual void reset();
    /// The offsets are reference units.
    virtual void addBackground(BitmapPtr barBGBmpd, int xOffset = 0, int yOffset = 0);
    virtual void addFront(BitmapPtr barFrontBmpd, int xOffset = 0, int yOffset = 0);

    virtual double progress() const { return _progress; }
    /// Cut to thousandths and kept between 0 and 1. The constructor cannot reach an override: a derived bar that needs
    /// to hear of the first 0 writes it itself.
    virtual void setProgress(double progress);

    /// Discards all the bar's children. Its owner takes it off the display.
    void dispose() override;

protected:
    /// Null until added.
    std::shared_ptr<Picture> _barBG;
    std::shared_ptr<Picture> _barFront;

private:
    void showPieces(bool isShown);
    void setFillWidth(double width);

    BarOptions _options;
    std::shared_ptr<Picture> _barStart;
    std::shared_ptr<Picture> _barFill;
    std::shared_ptr<Picture> _barEnd;
    double _progress = 0;
};

} // namespace kiln
