#pragma once

#include "kiln/Kiln.h"
#include "platform/core/JsonFwd.h"

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace kiln {

/// A group of saved numbers whose names are made up while the game runs.
using ItemContainer = std::map<std::string, int>;

/// One member of a profile, read and written as JSON. It refers to the member, which must outlive it.
class ProfileField {
public:
    /// A field without a member, which is always null.
    ProfileField() = default;
    template <class Value>
    explicit ProfileField(Value* member) : _member(member) {}

    Json value() const;
    /// Refuses, changing nothing, a value of another kind or out of the member's range. An int drops a fraction.
    bool trySet(const Json& value) const;

    /// Whether it holds one value of its own: a number, a Boolean or a text.
    bool isScalar() const { return !container() && !std::holds_alternative<std::monostate>(_member); }
    /// Null unless it is a container.
    ItemContainer* container() const;

private:
    std::variant<std::monostate, int*, bool*, double*, std::string*, std::optional<std::string>*, ItemContainer*>
        _member;
};

} // namespace kiln
