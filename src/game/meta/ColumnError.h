#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// What is wrong with a row of the level table, and in which column.
class ColumnError : public std::runtime_error {
public:
    ColumnError(const std::string& column, const std::string& fault)
        : std::runtime_error("column " + column + ": " + fault) {}
};

} // namespace game
