/*
 * Turns WAV bytes into mono float samples through SDL, and samples into a 16-bit mono WAV file put
 * together by hand. Encoding works from the inside out, since each chunk states the size of its
 * finished content.
 */
#include "platform/audio/Waveform.h"

#include "platform/core/Handle.h"
#include "platform/gfx/SdlSurface.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int BYTES_PER_SAMPLE = 2;
constexpr int FORMAT_PCM = 1;

std::string littleEndian(std::size_t value, int nbBytes) {
    std::string bytes;
    // Lowest byte first: 44100, which is 0xAC44, becomes 44 AC 00 00 in four bytes.
    for (int i = 0; i < nbBytes; ++i)
        bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

std::string chunk(const std::string& tag, const std::string& content) {
    return tag + littleEndian(content.size(), 4) + content;
}

std::string monoFormat(std::size_t sampleRate) {
    // At 44100 samples a second, the bytes per second come to 88200, the bytes per sample to 2 and
    // the bits to 16.
    return littleEndian(FORMAT_PCM, 2) + littleEndian(1, 2) + littleEndian(sampleRate, 4) +
           littleEndian(sampleRate * BYTES_PER_SAMPLE, 4) + littleEndian(BYTES_PER_SAMPLE, 2) +
           littleEndian(std::size_t{8} * BYTES_PER_SAMPLE, 2);
}

} // namespace

Waveform decodeWav(std::string_view bytes) {
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(sdl::streamOver(bytes), SDL_TRUE, &format, &data, &size))
        throw sdl::failure("Cannot decode a sound");
    // SDL allocated the samples, so SDL must free them, also when the conversion below throws.
    const Handle<Uint8, SDL_FreeWAV> ownedData(data);

    // The rate is the same on both sides, so only the sample format and the number of channels
    // change.
    const Handle<SDL_AudioStream, SDL_FreeAudioStream> mono(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_F32SYS, 1, format.freq));
    if (!mono || SDL_AudioStreamPut(mono.get(), data, static_cast<int>(size)) < 0)
        throw sdl::failure("Cannot convert a sound");
    const int nbBytes = SDL_AudioStreamAvailable(mono.get());
    Waveform waveform{format.freq, std::vector<float>(nbBytes / sizeof(float))};
    SDL_AudioStreamGet(mono.get(), waveform.samples.data(), nbBytes);
    return waveform;
}

std::string encodeWav(const Waveform& waveform) {
    std::string data;
    // A negative sample wraps to a large unsigned number whose low bytes are its two's complement:
    // -1 becomes -32767, written as 01 80.
    for (const float sample : waveform.samples)
        data += littleEndian(std::lround(std::clamp(sample, -1.f, 1.f) * INT16_MAX), BYTES_PER_SAMPLE);
    return chunk("RIFF", "WAVE" + chunk("fmt ", monoFormat(waveform.sampleRate)) + chunk("data", data));
}

} // namespace platform
