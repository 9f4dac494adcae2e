#pragma once

#include <functional>

namespace kiln {

/// Calls a callback field, if it is set. It runs a copy, since a callback may clear or replace its own field.
template <class Signature, class... Args>
void callIfSet(std::function<Signature> callback, Args... args) {
    if (callback)
        callback(args...);
}

} // namespace kiln
