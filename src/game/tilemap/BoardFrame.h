#pragma once

#include "game/Game.h"
#include "platform/scene/Node.h"

namespace game {

/// The plate under a board: overlapping pieces, flattened into one picture with a glow and a shadow. Its pixels
/// are drawn when it is first shown, so a game that nobody watches does not pay for the filters.
class BoardFrame : public Node {
public:
    /// The centres of the pieces, back to front, in the parent's space. There must be one at least.
    explicit BoardFrame(const std::vector<Point>& centers);

    Size pieceSize() const { return _piece->size(); }

protected:
    Rect contentBounds(const Matrix& transform) const override;
    bool contentCovers(Point local) const override;
    void paintContent(DrawList& list, const DrawOptions& options) const override;

private:
    Bitmap draw() const;

    BitmapPtr _piece;
    Rgb _glowColor;
    std::vector<Point> _corners;
    Size _size;
    mutable std::optional<Bitmap> _pixels;
};

} // namespace game
