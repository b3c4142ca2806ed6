// What each tap brought to the screen, and the table of them that tap_clock prints.
#pragma once

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace plumwick {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Timing {
    enum class Kind { Start, Tap, Slide };

    std::string name;
    Kind kind = Kind::Tap;
    /// From the tap (or the game's start) to the first change on screen; nothing if the screen never changed.
    std::optional<Milliseconds> first;
    /// To the change that left the screen as it then stayed.
    std::optional<Milliseconds> finished;
    /// The changes up to that one.
    int frames = 0;
    /// Between each of those changes and the next.
    std::vector<Milliseconds> intervals;
    /// The screen never stayed still long enough to call the picture finished.
    bool restless = false;
};

/// Its name and times, on one line.
std::string describe(const Timing& timing);

/// A row for each name, in the order first met, then one over all taps; then the slides' frames. Taps that
/// changed nothing or never came to rest are named below the tables.
void report(std::ostream& out, const std::vector<Timing>& timings);

}  // namespace plumwick
