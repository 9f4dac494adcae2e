/*
 * Turns profile members into JSON and back, choosing the conversion by the type of the pointer
 * that a field holds. std::visit passes that pointer to the matching toJson or assign overload. An
 * assign checks the value in full before it writes, which is how trySet can refuse and change
 * nothing.
 */
#include "kiln/save/ProfileField.h"

#include "platform/core/Json.h"

#include <limits>

namespace kiln {
namespace {

Json toJson(std::monostate) {
    return nullptr;
}

Json toJson(std::optional<std::string>* text) {
    return *text ? Json(**text) : Json();
}

template <class Value>
Json toJson(Value* member) {
    return *member;
}

template <class Value>
bool assignIf(bool isAcceptable, Value* member, const Json& value) {
    if (isAcceptable)
        *member = value.get<Value>();
    return isAcceptable;
}

// The comparison is made in double, before any narrowing: for an int, 3000000000 is refused rather
// than converted.
bool isNumberWithin(const Json& value, double lowest, double highest) {
    return value.is_number() && value.get<double>() >= lowest && value.get<double>() <= highest;
}

bool assign(std::monostate, const Json& value) {
    return value.is_null();
}

template <class Number>
bool assign(Number* number, const Json& value) {
    using Limits = std::numeric_limits<Number>;
    // This takes lowest, not min, because the min of a double is its smallest positive normal
    // value and would shut out 0 and negatives.
    return assignIf(isNumberWithin(value, Limits::lowest(), Limits::max()), number, value);
}

bool assign(bool* flag, const Json& value) {
    return assignIf(value.is_boolean(), flag, value);
}

bool assign(std::string* text, const Json& value) {
    return assignIf(value.is_string(), text, value);
}

bool assign(std::optional<std::string>* text, const Json& value) {
    if (value.is_string())
        *text = value.get<std::string>();
    else if (value.is_null())
        text->reset();
    return value.is_string() || value.is_null();
}

bool assign(ItemContainer* container, const Json& value) {
    const auto isEntry = [](const Json& entry) {
        int number = 0;
        return assign(&number, entry);
    };
    // One bad entry refuses the whole object: {"a": 1, "b": "x"} leaves the container as it was.
    // An empty object passes and empties it, as the assignment replaces rather than merges.
    return assignIf(value.is_object() && std::all_of(value.begin(), value.end(), isEntry), container, value);
}

} // namespace

Json ProfileField::value() const {
    return std::visit([](auto member) { return toJson(member); }, _member);
}

bool ProfileField::trySet(const Json& value) const {
    return std::visit([&value](auto member) { return assign(member, value); }, _member);
}

ItemContainer* ProfileField::container() const {
    const auto* container = std::get_if<ItemContainer*>(&_member);
    return container ? *container : nullptr;
}

} // namespace kiln
