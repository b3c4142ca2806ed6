#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plumwick::bench {

using Milliseconds = std::chrono::duration<double, std::milli>;

enum class Kind {
    Tap,    ///< from a touch, or from the timer of a delayed view change, to the finished frame
    Start,  ///< from the tap on a level's card to its room
    Slide,  ///< a frame of a panel on its way
    Light,  ///< a frame of the torch beam
    Zoom,   ///< a frame of the camera's flight
    Frame,  ///< any other frame of an animation
};

struct Sample {
    int level;  ///< 0 for the screens around the levels
    Kind kind;
    std::string_view view;  ///< one of `Figures::views`
    Milliseconds time;
};

/// Moved, never copied: a copy's samples would name their views in the original's set.
struct Figures {
    Figures() = default;
    Figures(const Figures&) = delete;
    Figures& operator=(const Figures&) = delete;
    Figures(Figures&&) = default;
    Figures& operator=(Figures&&) = default;

    std::vector<Sample> samples;
    std::set<std::string, std::less<>> views;               ///< each named once, however often sampled
    std::map<std::string, Milliseconds, std::less<>> cold;  ///< by view
    std::vector<double> peakMiB;                            ///< of each round
    std::vector<double> endMiB;                             ///< what is resident at the end of each round
};

/// The most memory that this process has had resident since it began, or since `restartPeak`.
double peakResidentMiB();
void restartPeak();
/// The memory that this process has resident now.
double residentMiB();

/// Prints a row for each kind of sample, by level and over all levels, each named after `size`.
void report(const std::string& size, const Figures& figures);

}  // namespace plumwick::bench
