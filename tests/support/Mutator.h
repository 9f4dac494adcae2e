#pragma once

#include "platform/core/Random.h"

#include <string>
#include <vector>

/// Damages a text in one place: a byte changed, a stretch lost or copied elsewhere, or the end cut off.
inline void mutate(std::string& text, platform::Random& random) {
    const auto somewhere = [&] { return random.below(static_cast<int>(text.size())); };
    const int at = somewhere();
    const int length = 1 + random.below(12);
    const int kind = random.below(10);
    if (kind < 3)
        text.replace(at, 1, 1, static_cast<char>(random.below(256)));
    else if (kind < 6)
        text.erase(at, length);
    else if (kind < 9)
        text.insert(at, text.substr(somewhere(), length));
    else
        text.resize(at);
}

/// Copies of a valid input, each damaged in a few places; the same ones in every run.
inline std::vector<std::string> mutationsOf(const std::string& original, int nbCopies) {
    platform::Random random(1);
    std::vector<std::string> copies(nbCopies, original);
    for (std::string& copy : copies)
        for (int nbLeft = 1 + random.below(6); nbLeft > 0; --nbLeft)
            mutate(copy, random);
    return copies;
}
