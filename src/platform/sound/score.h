#pragma once

#include <chrono>
#include <vector>

namespace plumwick {

using Seconds = std::chrono::duration<double>;

enum class Instrument { Celesta, Flute, Harp, Strings, Bass };

struct Note {
    Instrument instrument;
    int pitch;  ///< in semitones; middle C is 60
    Seconds start;
    Seconds length;
    double strength = 1;
};

/// A piece that begins again after `length`. Its last notes may ring on past that.
struct Score {
    std::vector<Note> notes;
    Seconds length{};
};

/// The background tune, a slow waltz in F.
Score bgSound();

}  // namespace plumwick
