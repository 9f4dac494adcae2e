/*
 * Cuts a room, less its holes, into free rectangles. It gathers the points where the edges of room
 * and holes meet the horizontal lines through the holes' tops and bottoms, then collects the
 * rectangles between those points. The options thin that list in a fixed order: first go those
 * tiled by smaller ones, then neighbours are joined, then those that others span are dropped.
 * Helpers tell a rectangle from the rest of its list by address, so one that is to be left out
 * must be passed as the element itself, not as a copy.
 */
#include "kiln/utils/RectSlicing.h"

#include "kiln/utils/KlnU.h"

#include <algorithm>
#include <cmath>

namespace kiln {
namespace {

using Rects = std::vector<Rect>;

bool touches(const Rect& area, const Rect& hole) {
    return area.contains(hole) || area.overlaps(hole);
}

void addCorners(std::vector<Point>& points, const Rect& rect) {
    points.insert(points.end(),
                  {rect.topLeft(), {rect.right(), rect.y}, {rect.x, rect.bottom()}, {rect.right(), rect.bottom()}});
}

/// The parts of `area` that the rectangles cover. `area` may be one of them, and is then left out.
Rects overlapsWith(const Rect& area, const Rects& rects) {
    Rects overlaps;
    for (const Rect& rect : rects)
        if (&rect != &area && area.overlaps(rect))
            overlaps.push_back(area.intersected(rect));
    return overlaps;
}

void addOverlapCorners(std::vector<Point>& points, const Rect& area, const Rects& holes) {
    for (const Rect& overlap : overlapsWith(area, holes))
        addCorners(points, overlap);
}

CalculationData findLinesAndPoints(const Rect& room, Rects& holes) {
    CalculationData data;
    addCorners(data.points, room);
    for (Rect& hole : holes) {
        // Position and size are cut apart, so the right edge can move by more than its own
        // fraction: x 2.7 with width 3.6 ends at 5, not at 6. The caller's list is changed.
        hole = {std::trunc(hole.x), std::trunc(hole.y), std::trunc(hole.width), std::trunc(hole.height)};
        if (!touches(room, hole))
            continue;
        data.lines.insert(data.lines.end(), {static_cast<int>(hole.y), static_cast<int>(hole.bottom())});
        addCorners(data.points, hole);
        addOverlapCorners(data.points, hole, holes);
    }
    KlnU::removeDuplicate(data.lines);

    for (const double y : data.lines) {
        data.points.insert(data.points.end(), {{room.x, y}, {room.right(), y}});
        // Takes the part of the room above the line. A hole from y 10 to 50 is cut by the line at
        // 30, so the overlap's lower corners are the points where the line crosses the hole's
        // sides.
        addOverlapCorners(data.points, Rect::fromEdges(room.x, room.y, room.right(), y), holes);
    }
    // Holes may stick out of the room, so their points are pulled back to its edge. Points can
    // coincide after that, which is why duplicates are removed only afterwards.
    for (Point& point : data.points)
        point = {std::trunc(std::max(room.x, std::min(point.x, room.right()))),
                 std::trunc(std::max(room.y, std::min(point.y, room.bottom())))};
    KlnU::removeDuplicate(data.points);
    return data;
}

/// Every rectangle that has its four corners among the points and stays clear of the holes.
Rects findCandidates(const std::vector<Point>& points, const Rects& holes) {
    const auto isCandidate = [&](const Rect& rect) {
        // Only the bottom left corner is looked up, since the loops below pick the other three
        // from the points.
        return std::ranges::count(points, Point{rect.x, rect.bottom()}) > 0 &&
               std::ranges::none_of(holes, [&](const Rect& hole) { return touches(rect, hole); });
    };
    Rects candidates;
    for (const Point topLeft : points) {
        for (const Point topRight : points) {
            if (topRight.y != topLeft.y || topRight.x <= topLeft.x)
                continue;
            for (const Point bottomRight : points) {
                const Rect rect = Rect::fromEdges(topLeft.x, topLeft.y, topRight.x, bottomRight.y);
                if (bottomRight.x == topRight.x && bottomRight.y > topRight.y && isCandidate(rect))
                    candidates.push_back(rect);
            }
        }
    }
    return candidates;
}

/// Removes the first rectangle that matches, again and again, since each removal changes what the others match.
template <class Predicate>
void removeUntilNoneIs(Rects& rects, const Predicate& matches) {
    // Searches from the start after each removal: the predicate reads this same list and compares
    // addresses in it, so elements must not move during a search.
    for (auto found = std::ranges::find_if(rects, matches); found != rects.end();
         found = std::ranges::find_if(rects, matches))
        rects.erase(found);
}

// True when the other rectangles inside `parent` tile it: their areas add up to its own and no two
// overlap. Areas can be compared exactly because the corners are whole numbers.
bool isParent(const Rect& parent, const Rects& rects) {
    Rects children;
    double area = 0;
    for (const Rect& rect : rects) {
        if (&rect != &parent && parent.contains(rect)) {
            children.push_back(rect);
            area += rect.area();
        }
    }
    return area == parent.area() &&
           std::ranges::all_of(children, [&](const Rect& child) { return overlapsWith(child, children).empty(); });
}

void removeParents(Rects& rects) {
    // Small ones are tested first, as a nested parent would spoil the sum. In a 100 made of 40 and
    // 60, where the 40 is itself two 20s, the sum is 140 until the 40 is gone, then 100.
    std::ranges::stable_sort(rects, {}, &Rect::area);
    removeUntilNoneIs(rects, [&](const Rect& rect) { return isParent(rect, rects); });
}

/// False when no two can be joined.
bool joinOnePair(Rects& rects, bool mustWiden) {
    for (auto first = rects.begin(); first != rects.end(); ++first) {
        for (auto second = rects.begin(); second != rects.end(); ++second) {
            const Rect both = first->united(*second);
            // The areas add up for two that share a whole side: 40 by 20 beside 60 by 20 makes 100
            // by 20. The joined rectangle is not in the list, so the pair itself accounts for two
            // overlaps, and a third means that another rectangle is in the way.
            if (both.area() != first->area() + second->area() || (mustWiden && both.width <= first->width) ||
                overlapsWith(both, rects).size() > 2)
                continue;
            const auto earlier = std::min(first, second);
            // The later one goes first, as erasing the earlier one would invalidate the iterator
            // to the later.
            rects.erase(std::max(first, second));
            rects.erase(earlier);
            rects.push_back(both);
            return true;
        }
    }
    return false;
}

void combineToSlices(Rects& rects) {
    // Joins side by side before stacking, which favours wide slices. Each join shortens the list
    // by one, so both loops end.
    for (const bool mustWiden : {true, false})
        while (joinOnePair(rects, mustWiden)) {
        }
}

// Compares the box around the parts that others cover, not the covered area, so overlaps at two
// opposite corners are enough.
bool isStray(const Rect& rect, const Rects& rects) {
    Rect span;
    for (const Rect& overlap : overlapsWith(rect, rects))
        span = span.united(overlap);
    return span == rect;
}

} // namespace

CalculationData sliceFreeArea(const Rect& room, std::vector<Rect>& holes, const SlicingOptions& options) {
    CalculationData data = findLinesAndPoints(room, holes);
    Rects& rects = data.outputRects = findCandidates(data.points, holes);
    // Parents have to go before the joining, because a large rectangle lying over a pair counts as
    // a third overlap and bars the join.
    if (options.doRemoveParents)
        removeParents(rects);
    if (options.doCombineToSlices)
        combineToSlices(rects);
    // Removed one at a time: of two that cover each other, the second is kept once the first is
    // gone.
    if (options.doRemoveStrayRects)
        removeUntilNoneIs(rects, [&](const Rect& rect) { return isStray(rect, rects); });
    return data;
}

} // namespace kiln
