#pragma once

#include <cstdint>

namespace platform {

/// A seeded generator (SplitMix64). Unlike the standard distributions, it gives the same draws on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// In [0, 1).
    double real() { return static_cast<double>(next() >> 11) * 0x1p-53; }
    /// From `from` up to, but not including, `to`.
    double between(double from, double to) { return from + real() * (to - from); }
    /// In [0, limit); 0 when the limit is not positive.
    int below(int limit) { return limit > 0 ? static_cast<int>(real() * limit) : 0; }

private:
    std::uint64_t next() {
        std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t _state;
};

} // namespace platform
