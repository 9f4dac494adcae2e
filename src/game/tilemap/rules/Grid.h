#pragma once

#include "game/Game.h"

#include <compare>
#include <stdexcept>
#include <vector>

namespace game {

/// A place on the board, or a step between two places. Row 0 is at the top.
struct Cell {
    int col = 0;
    int row = 0;

    friend constexpr Cell operator+(Cell a, Cell b) { return {a.col + b.col, a.row + b.row}; }
    friend constexpr Cell operator-(Cell a, Cell b) { return {a.col - b.col, a.row - b.row}; }
    auto operator<=>(const Cell&) const = default;
};

using CellList = std::vector<Cell>;

namespace toward {
constexpr Cell LEFT = {-1, 0};
constexpr Cell RIGHT = {1, 0};
constexpr Cell UP = {0, -1};
constexpr Cell DOWN = {0, 1};
} // namespace toward

/// One value for each cell of a rectangle. A cell outside it throws std::out_of_range.
template <class Value>
class Grid {
public:
    Grid() = default;
    Grid(int nbCols, int nbRows, const Value& value = {})
        : _nbCols(nbCols), _nbRows(nbRows), _values(static_cast<std::size_t>(nbCols) * nbRows, value) {}

    /// From the top row down. Rows of unequal lengths throw std::invalid_argument.
    static Grid fromRows(const std::vector<std::vector<Value>>& rows) {
        Grid grid;
        for (const auto& row : rows) {
            if (row.size() != rows.front().size())
                throw std::invalid_argument("The rows of a grid must have one length");
            grid._values.insert(grid._values.end(), row.begin(), row.end());
            grid._nbCols = static_cast<int>(row.size());
            ++grid._nbRows;
        }
        return grid;
    }

    int nbCols() const { return _nbCols; }
    int nbRows() const { return _nbRows; }
    bool isEmpty() const { return _values.empty(); }
    bool contains(Cell cell) const {
        return cell.col >= 0 && cell.col < _nbCols && cell.row >= 0 && cell.row < _nbRows;
    }

    Value& operator[](Cell cell) { return _values[indexOf(cell)]; }
    const Value& operator[](Cell cell) const { return _values[indexOf(cell)]; }
    Value valueOr(Cell cell, const Value& outside) const { return contains(cell) ? (*this)[cell] : outside; }

    /// Every cell, in reading order.
    CellList cellsByRow() const {
        CellList cells;
        cells.reserve(_values.size());
        for (int row = 0; row < _nbRows; ++row)
            for (int col = 0; col < _nbCols; ++col)
                cells.push_back({col, row});
        return cells;
    }

    /// Every cell, each column from the top.
    CellList cellsByColumn() const {
        CellList cells;
        cells.reserve(_values.size());
        for (int index = 0; index < _nbCols * _nbRows; ++index)
            cells.push_back({index / _nbRows, index % _nbRows});
        return cells;
    }

    bool operator==(const Grid&) const = default;

private:
    std::size_t indexOf(Cell cell) const {
        if (!contains(cell))
            throw std::out_of_range("A cell outside the grid");
        return static_cast<std::size_t>(cell.row) * _nbCols + cell.col;
    }

    int _nbCols = 0;
    int _nbRows = 0;
    std::vector<Value> _values;
};

} // namespace game
