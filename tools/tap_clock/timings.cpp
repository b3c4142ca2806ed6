/*
 * Turns a run's timings into text: one line for a single timing, or tables over them all. The
 * report groups timings by name, selects pointers into the caller's vector for each group, and
 * passes them to a row builder, which gathers plain numbers and reduces them to quantiles. The
 * pointers are good only while that vector stands unchanged.
 */
#include "tap_clock/timings.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace plumwick {
namespace {

using Kind = Timing::Kind;

/// The least value that this share of all do not exceed.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The rank is rounded up and counted from 1: of 10 values, share 0.5 gives the fifth smallest,
    // and of 50 values, share 0.99 gives ceil(49.5) = 50, the largest. The share must be above 0
    // and the list not empty, or the index wraps round and at() throws.
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

std::vector<std::string> namesInOrder(const std::vector<Timing>& timings) {
    std::vector<std::string> names;
    for (const Timing& timing : timings) {
        // A linear search keeps the order of first meeting, which a sorted set would lose.
        if (std::ranges::find(names, timing.name) == names.end()) names.push_back(timing.name);
    }
    return names;
}

std::string figure(const std::vector<double>& values, double share, int decimals = 1) {
    // Keeps an empty list from quantile, which has no answer for one.
    if (values.empty()) return "-";
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << quantile(values, share);
    return text.str();
}

/// A name, then each figure right-aligned in the width that stands before it.
void row(std::ostream& out, const std::string& name,
         std::initializer_list<std::pair<int, std::string>> cells) {
    // setw pads but never cuts, so a name longer than 34 characters pushes its figures to the
    // right.
    out << std::left << std::setw(34) << name << std::right;
    for (const auto& [width, text] : cells) out << std::setw(width) << text;
    out << '\n';
}

void tapRow(std::ostream& out, const std::string& name, const std::vector<const Timing*>& timings) {
    std::vector<double> first;
    std::vector<double> finished;
    std::vector<double> frames;
    for (const Timing* timing : timings) {
        if (timing->first) first.push_back(timing->first->count());
        // A restless timing has no true finish, so it is left out of the median and the worst,
        // though it still counts in n.
        if (timing->finished && !timing->restless) finished.push_back(timing->finished->count());
        frames.push_back(timing->frames);
    }
    // These widths must match those of the heading row in report, or the columns drift apart.
    row(out, name,
        {{4, std::to_string(timings.size())},
         {12, figure(first, 0.5)},
         {12, figure(finished, 0.5)},
         {10, figure(finished, 1)},
         {8, figure(frames, 0.5, 0)}});
}

void frameRow(std::ostream& out, const std::string& name, const std::vector<const Timing*>& timings) {
    std::vector<double> intervals;
    for (const Timing* timing : timings) {
        // Intervals are pooled, so n counts intervals, not slides, and a slide with more frames
        // weighs more in the figures.
        for (const Milliseconds interval : timing->intervals) intervals.push_back(interval.count());
    }
    row(out, name,
        {{7, std::to_string(intervals.size())},
         {9, figure(intervals, 0.5)},
         {9, figure(intervals, 0.99)},
         {9, figure(intervals, 1)}});
}

std::vector<const Timing*> select(const std::vector<Timing>& timings, auto wanted) {
    std::vector<const Timing*> selected;
    for (const Timing& timing : timings) {
        if (wanted(timing)) selected.push_back(&timing);
    }
    return selected;
}

void notes(std::ostream& out, const std::string& name, const std::vector<const Timing*>& timings) {
    const auto count = [&](auto what) { return std::ranges::count_if(timings, what); };
    // A count of zero is false, so a name with nothing to tell gets no line.
    if (const auto still = count([](const Timing* t) { return !t->first; }))
        out << name << ": " << still << " of " << timings.size() << " changed nothing on screen\n";
    if (const auto restless = count([](const Timing* t) { return t->restless; }))
        out << name << ": " << restless << " of " << timings.size() << " never came to rest\n";
}

}  // namespace

std::string describe(const Timing& timing) {
    std::ostringstream line;
    line << timing.name << ": " << std::fixed << std::setprecision(1);
    if (!timing.first) {
        line << "nothing changed";
        return line.str();
    }
    // Whoever fills in a timing must set finished whenever first is set, since only first is
    // tested before both are read.
    line << "1st frame " << timing.first->count() << " ms, finished " << timing.finished->count() << " ms, "
         << timing.frames << (timing.frames == 1 ? " frame" : " frames");
    if (timing.restless) line << ", and never came to rest";
    return line.str();
}

void report(std::ostream& out, const std::vector<Timing>& timings) {
    const auto named = [&](const std::string& name) {
        return select(timings, [&](const Timing& t) { return t.name == name; });
    };
    row(out, "ms from the tap",
        {{4, "n"}, {12, "1st frame"}, {12, "finished"}, {10, "worst"}, {8, "frames"}});
    for (const std::string& name : namesInOrder(timings)) tapRow(out, name, named(name));
    tapRow(out, "every tap", select(timings, [](const Timing& t) { return t.kind == Kind::Tap; }));

    const auto slides = select(timings, [](const Timing& t) { return t.kind == Kind::Slide; });
    if (!slides.empty()) {
        out << '\n';
        row(out, "ms between frames", {{7, "n"}, {9, "median"}, {9, "99 %"}, {9, "worst"}});
        for (const std::string& name : namesInOrder(timings)) {
            // A name comes from the timings themselves, so its group has a front; the kind of that
            // first timing decides for the whole name.
            if (named(name).front()->kind == Kind::Slide) frameRow(out, name, named(name));
        }
        frameRow(out, "every slide", slides);
    }
    for (const std::string& name : namesInOrder(timings)) notes(out, name, named(name));
}

}  // namespace plumwick
