#pragma once

#include "platform/scene/Node.h"

namespace platform {

/// A node that shows a bitmap, its top left at the node's origin. The pointer hits its whole rectangle.
class Picture : public Node {
public:
    explicit Picture(BitmapPtr pixels = nullptr) : bitmap(std::move(pixels)) {}

    /// May be null. Other pixels leave the node's scale as it is.
    BitmapPtr bitmap;
    bool isSmoothed = true;

protected:
    Rect contentBounds(const Matrix& transform) const override;
    bool contentCovers(Point local) const override;
    void paintContent(DrawList& list, const DrawOptions& options) const override;
};

} // namespace platform
