/*
 * Replaces the shown picture with an enlarged copy and flags it as the sprite's own.
 */
#include "kiln/core/KlnSprite.h"

#include "kiln/utils/KlnU.h"

namespace kiln {

void KlnSprite::scaleFrames(int scaleFactor) {
    getBitmap().bitmap = KlnU::getScaledBitmapData(*getBitmapData(), scaleFactor);
    isBitmapDataDirty = true;
}

} // namespace kiln
