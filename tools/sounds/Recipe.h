#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// The sound generator. docs/sounds.md explains the table that it reads. Times are in milliseconds.
namespace sounds {

/// One way in which an instrument rings.
struct Partial {
    /// Of its pitch to the note's.
    double ratio = 1;
    double gain = 1;
    /// Until it has fallen by 60 dB, on the key note.
    double decay = 0;
    /// A band of noise around the pitch instead of a tone.
    bool isNoise = false;
};

struct Instrument {
    double attack = 0;
    /// A note starts this many semitones off its pitch and slides onto it.
    double bend = 0;
    double bendTime = 0;
    std::vector<Partial> partials;
};

struct Note {
    Instrument instrument;
    /// In the pentatonic scale: 0 is the key note and 5 its octave.
    int degree = 0;
    double start = 0;
    double gain = 1;
    /// Multiplies every decay.
    double ring = 1;
};

struct Recipe {
    std::vector<Note> notes;
    /// How much of a small room is heard.
    double room = 0;
    /// The level of the loudest sample.
    double peak = 1;
};

/// By the sound's name. Throws std::runtime_error, naming the sound, when a recipe is faulty.
std::map<std::string, Recipe> readRecipes(std::string_view json);

} // namespace sounds
