#pragma once

#include "kiln/core/MovingPicture.h"

namespace kiln {

/// One picture with a pivot. Unlike a clip it is never listed with the root: it updates only when its owner says so.
class KlnSprite : public MovingPicture {
public:
    explicit KlnSprite(BitmapPtr frameBMPD = nullptr, std::string type = "")
        : MovingPicture(std::move(frameBMPD), std::move(type)) {}

    const BitmapPtr& getBitmapData() const { return getBitmap().bitmap; }
    void setBitmapData(BitmapPtr picture) { show(std::move(picture)); }
    /// Enlarges the picture into blocks of that many pixels.
    void scaleFrames(int scaleFactor);
};

} // namespace kiln
