/*
 * Decodes the embedded sounds and checks their length, loudness and quiet ends, then the pitch of
 * the tile sounds. Pitch is judged by how strongly a sound answers to each of five notes.
 */
#include "EmbeddedAssets.h"
#include "platform/audio/Waveform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

namespace platform {
namespace {

float peakOf(std::span<const float> samples) {
    // The projection only guides the search: max() returns the sample with its sign, so -0.8 needs
    // the outer abs().
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// One term of a Fourier transform, summed by Horner's rule. The sum grows with the number of
// samples, so strengths compare only within one sound.
double strengthAt(const Waveform& sound, double hertz) {
    const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / sound.sampleRate);
    std::complex<double> sum;
    for (const double sample : sound.samples)
        sum = sum * turn + sample;
    return std::abs(sum);
}

TEST(Sounds, AreShortAudibleUnclippedAndSilentAtBothEnds) {
    const auto names = embeddedAssets().namesStartingWith("sounds/");
    EXPECT_EQ(names.size(), 29);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Waveform sound = decodeWav(embeddedAssets().read(name));
        const std::span samples(sound.samples);
        // Stops the test for a very short sound, before first() and last() ask for samples it may
        // not have.
        ASSERT_GT(sound.lengthMs(), 50);
        EXPECT_LT(sound.lengthMs(), 2000);
        EXPECT_GT(peakOf(samples), 0.65);
        EXPECT_LT(peakOf(samples), 0.95);
        EXPECT_LT(peakOf(samples.first(2)), 0.005);
        EXPECT_LT(peakOf(samples.last(50)), 0.001);
    }
}

TEST(Sounds, EachColourHasItsNoteOfThePentatonicScale) {
    const double hertzOfColor[] = {523.25, 587.33, 659.26, 783.99, 880};
    for (int color = 0; color < 5; ++color) {
        for (const char* ending : {".wav", "b.wav"}) {
            const std::string name = "sounds/SndTile" + std::to_string(color) + ending;
            const Waveform sound = decodeWav(embeddedAssets().read(name));
            const auto strength = [&sound](double hertz) { return strengthAt(sound, hertz); };
            // The note must beat the other four; further pitches are not looked at.
            EXPECT_EQ(std::ranges::max(hertzOfColor, {}, strength), hertzOfColor[color]) << name;
        }
    }
}

} // namespace
} // namespace platform
