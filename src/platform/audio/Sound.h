#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Sound;
using SoundPtr = std::shared_ptr<const Sound>;

/// A WAV file with a name. Nothing is decoded before it is first needed.
class Sound {
public:
    /// For bytes that outlive the sound, such as those embedded in the program.
    Sound(std::string name, std::string_view bytes) : _name(std::move(name)), _bytes(bytes) {}
    /// A sound that keeps its bytes itself.
    static SoundPtr owning(std::string name, std::string bytes);

    const std::string& name() const { return _name; }
    std::string_view bytes() const { return _bytes; }
    /// 0 when the bytes are no sound.
    double lengthMs() const;

private:
    std::string _name;
    std::string_view _bytes;
    std::unique_ptr<const std::string> _ownedBytes;
    mutable std::optional<double> _lengthMs;
};

struct SoundTransform {
    /// From 0 to 1.
    double volume = 1;
    /// From -1, left, to 1, right.
    double pan = 0;

    /// Within the ranges. What is not a number counts as too large.
    SoundTransform clamped() const;
    bool operator==(const SoundTransform&) const = default;
};

} // namespace platform
