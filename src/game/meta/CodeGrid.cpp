/*
 * Turns text that is written row by row into a grid that is stored column by column, and throws at
 * the first cell or row that does not fit.
 */
#include "game/meta/CodeGrid.h"

#include "platform/core/Strings.h"

#include <charconv>
#include <stdexcept>

namespace game {
namespace {

int parseCode(std::string_view text) {
    int code = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), code);
    // `from_chars` stops quietly at the first character it cannot use, so the end is checked too:
    // "3x" would otherwise pass as 3.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument('"' + std::string(text) + "\" is not a cell code");
    return code;
}

} // namespace

CodeGrid parseGrid(std::string_view text) {
    CodeGrid grid;
    if (text.empty() || text == "0")
        return grid;
    for (const std::string& row : split(text, "_")) {
        const std::vector<std::string> cells = split(row, ",");
        // The first row sets the number of columns that the others must match.
        if (grid.empty())
            grid.resize(cells.size());
        if (cells.size() != grid.size())
            throw std::invalid_argument("the rows are not all of one length");
        // Each row adds one cell to the bottom of every column: "1,2_3,4" becomes the columns {1,
        // 3} and {2, 4}.
        for (std::size_t col = 0; col < cells.size(); ++col)
            grid[col].push_back(parseCode(trim(cells[col])));
    }
    return grid;
}

GridSize sizeOf(const CodeGrid& grid) {
    return {.nbCols = static_cast<int>(grid.size()), .nbRows = grid.empty() ? 0 : static_cast<int>(grid[0].size())};
}

} // namespace game
