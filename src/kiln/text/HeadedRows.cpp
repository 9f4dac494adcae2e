/*
 * Works out how many rows the pieces after the heading need, splits them up, and then handles the
 * heading as one more row in front. Rows are views into a single vector of pieces, so nulls are
 * erased before the first view is made and the vector must not change afterwards. Each row is then
 * centred against the widest, heading included.
 */
#include "kiln/text/HeadedRows.h"

#include "kiln/core/KlnCore.h"
#include "kiln/text/KlnText.h"

#include <span>

namespace kiln {
namespace {

using Row = std::span<const NodePtr>;

/// How much higher the whole stands when it has several rows under its heading, in reference units.
constexpr double LIFT = 10;

bool isText(const NodePtr& piece) {
    return dynamic_cast<const KlnText*>(piece.get()) != nullptr;
}

// Expects nbRows from 1 to the number of items. Seven items in three rows end at 2, 4 and 7.
std::vector<Row> splitIntoRows(Row items, std::size_t nbRows) {
    const std::size_t nbPerRow = items.size() / nbRows;
    std::vector<Row> rows;
    std::size_t start = 0;
    for (std::size_t row = 1; row <= nbRows; ++row) {
        std::size_t end = row == nbRows ? items.size() : row * nbPerRow;
        // Moves a picture up to the text before it. This can use up the next row: a text and a
        // picture in two rows become one, and the empty second is dropped.
        if (end < items.size() && isText(items[end - 1]) && !isText(items[end]))
            ++end;
        if (end > start)
            rows.push_back(items.subspan(start, end - start));
        start = end;
    }
    return rows;
}

/// In reference units, as the piece would be on the reference stage.
double referenceWidthOf(const Node& piece) {
    const auto* text = dynamic_cast<const KlnText*>(&piece);
    return text ? text->referenceWidth() : piece.width() / KlnCore::scale;
}

double widthOf(Row row, double gutter) {
    // Starting one gutter short cancels the one added after the last piece.
    double width = -gutter;
    for (const NodePtr& piece : row)
        width += piece->width() + gutter;
    return width;
}

void placeRow(Row row, Point start, double gutter) {
    for (const NodePtr& piece : row) {
        piece->setPosition({start.x, start.y + (row.front()->height() - piece->height()) / 2});
        start.x += piece->width() + gutter;
    }
}

} // namespace

void layOutHeadedRows(std::vector<NodePtr> pieces, double maxWidth, double gutter) {
    std::erase(pieces, nullptr);
    // A lone piece keeps its position. From here on there is at least one item, which the clamp
    // below needs for its upper bound.
    if (pieces.size() < 2)
        return;
    const Row items = Row(pieces).subspan(1);
    double lineWidth = -gutter / KlnCore::scale;
    for (const NodePtr& piece : items)
        lineWidth += referenceWidthOf(*piece) + gutter / KlnCore::scale;
    // The cast drops the fraction: a line of 250 with a maxWidth of 100 gives 3.5, so 3 rows.
    const double nbRowsNeeded = lineWidth / std::max(maxWidth, 1.0) + 1;
    std::vector<Row> rows = splitIntoRows(
        items, static_cast<std::size_t>(std::clamp(nbRowsNeeded, 1.0, static_cast<double>(items.size()))));
    const double top = rows.size() > 1 ? -scaled(LIFT) : 0;
    rows.insert(rows.begin(), Row(pieces).first(1));

    double widest = 0;
    for (const Row row : rows)
        widest = std::max(widest, widthOf(row, gutter));
    int index = 0;
    for (const Row row : rows)
        placeRow(row, {(widest - widthOf(row, gutter)) / 2, top + (row.front()->height() + gutter) * index++}, gutter);
}

} // namespace kiln
