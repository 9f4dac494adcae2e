#pragma once

#include "kiln/Kiln.h"
#include "platform/scene/Node.h"

namespace kiln {

/// Puts the first piece on top and shares the others among centred rows under it: one row for each `maxWidth` that they
/// need in a line. A text stays beside the picture that follows it, and what is left over joins the last row. Null
/// pieces are ignored. `maxWidth` is in reference units and the gutter in pixels. The rows are counted in reference
/// units, texts measured as on the reference stage, so that a strip breaks the same way at every scale.
void layOutHeadedRows(std::vector<NodePtr> pieces, double maxWidth, double gutter);

} // namespace kiln
