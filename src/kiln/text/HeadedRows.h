#pragma once

#include "kiln/Kiln.h"
#include "platform/scene/Node.h"

namespace kiln {

/// Puts the first piece on top and shares the others among centred rows under it: one row for each `maxWidth` that they
/// need in a line, `lineWidth` being that line with the heading. A text stays beside the picture that follows it, and
/// what is left over joins the last row. Null pieces are ignored. Lengths are pixels.
void layOutHeadedRows(std::vector<NodePtr> pieces, double lineWidth, double maxWidth, double gutter);

} // namespace kiln
