#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// One channel of samples, from -1 to 1.
struct Waveform {
    int sampleRate = 0;
    std::vector<float> samples;

    double lengthMs() const { return 1000.0 * static_cast<double>(samples.size()) / sampleRate; }
};

/// Mixes the file's channels into one. Throws std::runtime_error when the bytes are no WAV file.
Waveform decodeWav(std::string_view bytes);
/// With 16 bits a sample.
std::string encodeWav(const Waveform& waveform);

} // namespace platform
