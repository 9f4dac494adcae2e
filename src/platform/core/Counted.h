#pragma once

#include <cstddef>

namespace platform {

/// As a base or a member, counts the living objects of one kind. Leak tests and the stats overlay read the count.
template <class Kind>
class Counted {
public:
    Counted() { ++_nbAlive; }
    Counted(const Counted&) : Counted() {}
    Counted& operator=(const Counted&) = default;
    ~Counted() { --_nbAlive; }

    static std::size_t nbAlive() { return _nbAlive; }

private:
    static inline std::size_t _nbAlive = 0;
};

} // namespace platform
