#pragma once

#include "kiln/Kiln.h"
#include "platform/core/Geometry.h"

#include <vector>

namespace kiln {

struct CalculationData {
    std::vector<Rect> outputRects;
    /// The y of each horizontal cut, in the order found.
    std::vector<int> lines;
    /// The corners that the rectangles were built from.
    std::vector<Point> points;
};

/// The clean-ups, in the order in which they run.
struct SlicingOptions {
    /// Drops the rectangles that smaller ones tile exactly.
    bool doRemoveParents = true;
    /// Joins neighbours that share a whole edge, side by side first.
    bool doCombineToSlices = true;
    /// Drops the rectangles that their overlaps with others span.
    bool doRemoveStrayRects = true;
};

/// Covers the room, less the holes, with rectangles. The holes are cut to whole pixels in place. The search is cubic in
/// the number of corners: it is meant for a handful of holes.
CalculationData sliceFreeArea(const Rect& room, std::vector<Rect>& holes, const SlicingOptions& options = {});

} // namespace kiln
