#include "Synth.h"

#include "platform/core/Random.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace sounds {
namespace {

using platform::Random;
using std::numbers::pi;
using Samples = std::vector<float>;

/// Soft sounds have nothing to lose above 10 kHz.
constexpr int SAMPLE_RATE = 22050;
/// C5, high enough for a phone's speaker.
constexpr double KEY_HZ = 523.25;
constexpr std::array SEMITONES_OF_DEGREE = {0, 2, 4, 7, 9};

/// Partials are damped from the first pitch up, and left out above the second.
constexpr double SOFT_HZ = 3500;
constexpr double TOP_HZ = 9000;
/// As on a real bar, a note an octave up rings this much shorter.
constexpr double DECAY_PER_OCTAVE = 0.75;
/// How much of a noise band's swing carries over to the next sample: the higher, the narrower the band.
constexpr double NOISE_RESONANCE = 0.93;

constexpr double ROOM_FIRST_ECHO_MS = 12;
constexpr double ROOM_DECAY_MS = 520;
constexpr int ROOM_NB_ECHOES = 320;
constexpr double ROOM_SOFT_HZ = 2200;

/// The end of a sound is cut where it stays under this share of its peak.
constexpr double TAIL_LEVEL = 0.01;
constexpr double TAIL_FADE_MS = 30;

std::size_t toSamples(double ms) {
    return static_cast<std::size_t>(ms * SAMPLE_RATE / 1000);
}

double toMs(std::size_t nbSamples) {
    return 1000.0 * static_cast<double>(nbSamples) / SAMPLE_RATE;
}

/// From 0 to 1 without a corner.
double rise(double share) {
    return share < 1 ? (1 - std::cos(pi * share)) / 2 : 1;
}

/// From 1 down to -60 dB.
double fall(double share) {
    return std::pow(0.001, share);
}

double hertzOf(int degree) {
    const int nbDegrees = SEMITONES_OF_DEGREE.size();
    const int step = (degree % nbDegrees + nbDegrees) % nbDegrees;
    const int octave = (degree - step) / nbDegrees;
    return KEY_HZ * std::exp2(octave + SEMITONES_OF_DEGREE[step] / 12.0);
}

/// Both sources take the angle by which their pitch turns in one sample.
struct Tone {
    double phase = 0;

    double next(double angle) { return std::sin(phase += angle); }
};

struct NoiseBand {
    Random& random;
    double last = 0;
    double beforeLast = 0;

    double next(double angle) {
        // Scaled so that a band is about as loud as a tone, whatever its pitch.
        const double pushed = random.between(-1, 1) * std::sin(angle) * std::sqrt(6 * (1 - NOISE_RESONANCE));
        const double swing = NOISE_RESONANCE * (2 * std::cos(angle) * last - NOISE_RESONANCE * beforeLast);
        beforeLast = last;
        return last = pushed + swing;
    }
};

template <class Source>
void addPartial(Samples& mix, const Note& note, const Partial& partial, Source source) {
    const Instrument& instrument = note.instrument;
    const double noteHz = hertzOf(note.degree);
    const double hertz = noteHz * partial.ratio;
    if (hertz > TOP_HZ)
        return;
    const double gain = note.gain * partial.gain / (1 + std::pow(hertz / SOFT_HZ, 2));
    const double decay = partial.decay * note.ring * std::pow(DECAY_PER_OCTAVE, std::log2(noteHz / KEY_HZ));

    const std::size_t first = toSamples(note.start);
    const std::size_t length = toSamples(instrument.attack + decay);
    mix.resize(std::max(mix.size(), first + length));
    for (std::size_t i = 0; i < length; ++i) {
        const double ms = toMs(i);
        const double envelope =
            ms < instrument.attack ? rise(ms / instrument.attack) : fall((ms - instrument.attack) / decay);
        const double bent = hertz * std::exp2(instrument.bend / 12 * fall(ms / instrument.bendTime));
        mix[first + i] += static_cast<float>(gain * envelope * source.next(2 * pi * bent / SAMPLE_RATE));
    }
}

Samples muffled(Samples samples, double hertz) {
    const auto share = static_cast<float>(1 - std::exp(-2 * pi * hertz / SAMPLE_RATE));
    float level = 0;
    for (float& sample : samples)
        sample = level += share * (sample - level);
    return samples;
}

/// Many faint, dull echoes at uneven times blur into a tail with no pitch of its own.
void addRoom(Samples& mix, double amount) {
    const Samples source = muffled(mix, ROOM_SOFT_HZ);
    mix.resize(mix.size() + toSamples(ROOM_FIRST_ECHO_MS + ROOM_DECAY_MS));
    // Falling by 60 dB, the echoes average a fourteenth of the first one's energy.
    const double firstGain = amount * std::sqrt(14.0 / ROOM_NB_ECHOES);
    Random random(1);
    for (int echo = 0; echo < ROOM_NB_ECHOES; ++echo) {
        const double share = (echo + random.real()) / ROOM_NB_ECHOES;
        const double sign = random.below(2) == 0 ? 1 : -1;
        const auto gain = static_cast<float>(sign * firstGain * fall(share));
        const std::size_t delay = toSamples(ROOM_FIRST_ECHO_MS + share * ROOM_DECAY_MS);
        for (std::size_t i = 0; i < source.size(); ++i)
            mix[delay + i] += gain * source[i];
    }
}

void normalise(Samples& mix, double peak) {
    float loudest = 0;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix)
        sample *= static_cast<float>(peak / loudest);
}

void trimTail(Samples& mix, double peak) {
    while (!mix.empty() && std::abs(mix.back()) < peak * TAIL_LEVEL)
        mix.pop_back();
    for (std::size_t i = 0; i < mix.size(); ++i)
        mix[i] *= static_cast<float>(rise(toMs(mix.size() - 1 - i) / TAIL_FADE_MS));
}

} // namespace

platform::Waveform synthesise(const Recipe& recipe) {
    Samples mix;
    Random random(1);
    for (const Note& note : recipe.notes) {
        for (const Partial& partial : note.instrument.partials) {
            if (partial.isNoise)
                addPartial(mix, note, partial, NoiseBand{random});
            else
                addPartial(mix, note, partial, Tone{});
        }
    }
    if (recipe.room > 0)
        addRoom(mix, recipe.room);
    normalise(mix, recipe.peak);
    trimTail(mix, recipe.peak);
    return {SAMPLE_RATE, std::move(mix)};
}

} // namespace sounds
