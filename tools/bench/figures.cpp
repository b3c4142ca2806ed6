/*
 * Reports timings that were measured beforehand, using the benchmark library to tabulate them.
 * report groups the samples by level and kind, registers a row for each group and two for memory,
 * and then runs them all, at which point each timing row replays its stored times. The memory
 * functions read and reset figures that Linux keeps for this process under /proc.
 */
#include "bench/figures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

namespace plumwick::bench {
namespace {

// Indexed by the value of Kind, so the names must keep the order of that enum.
constexpr std::array kKindNames{"taps", "start", "slides", "light", "zooms", "other_frames"};

/// The least value that this share of all do not exceed.
double quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // Half of 5 values is 2.5, rounded up to the third smallest, at index 2. With no values, or a
    // share of 0, the index wraps round and at throws.
    return values.at(static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1);
}

// Each tap depends on all before it, so they cannot be repeated: a row's iterations are its samples.
void addRow(const std::string& name, const std::vector<Sample>& samples, const Figures& figures) {
    std::vector<double> times;
    std::vector<double> cold;
    for (const Sample& sample : samples) {
        times.push_back(sample.time.count());
        // A view's cold time is added once per sample of that view, so views with more samples
        // weigh more.
        if (const auto found = figures.cold.find(sample.view); found != figures.cold.end())
            cold.push_back(found->second.count());
    }
    // Copies are captured because the row runs only at the end of report, when these vectors are
    // gone. There are as many iterations as times, so the iterator stays in range, and dividing by
    // 1000 gives the seconds that SetIterationTime expects.
    const auto row = [times, cold](benchmark::State& state) {
        auto time = times.begin();
        while (state.KeepRunning()) state.SetIterationTime(*time++ / 1000);
        state.counters["ms_50%"] = quantile(times, 0.5);
        state.counters["ms_99%"] = quantile(times, 0.99);
        state.counters["ms_max"] = quantile(times, 1);
        state.counters["svg_50%"] = cold.empty() ? NAN : quantile(cold, 0.5);
        state.counters["svg_max"] = cold.empty() ? NAN : quantile(cold, 1);
    };
    benchmark::RegisterBenchmark(name.c_str(), row)
        ->Iterations(std::ssize(times))
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void addMemoryRow(const std::string& name, const std::vector<double>& peaks) {
    const auto row = [peaks](benchmark::State& state) {
        while (state.KeepRunning()) continue;
        for (std::size_t round = 0; round < peaks.size(); ++round)
            state.counters["MiB_round" + std::to_string(round + 1)] = peaks[round];
    };
    benchmark::RegisterBenchmark(name.c_str(), row)->Iterations(1);
}

double statusMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    // A missing field leaves the stream failed, so no number is read and NAN is returned. A value
    // of 2048 gives 2 MiB.
    for (std::string word; status >> word && word != field;) continue;
    double kibibytes = NAN;
    status >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

double peakResidentMiB() { return statusMiB("VmHWM:"); }
// Linux starts the peak again from what is resident now.
void restartPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }
double residentMiB() { return statusMiB("VmRSS:"); }

void report(const std::string& size, const Figures& figures) {
    std::map<std::pair<int, Kind>, std::vector<Sample>> byLevel;
    std::map<Kind, std::vector<Sample>> overall;
    for (const Sample& sample : figures.samples) {
        byLevel[{sample.level, sample.kind}].push_back(sample);
        // Samples with a level of 0 or below appear only in the menus rows.
        if (sample.level > 0) overall[sample.kind].push_back(sample);
    }
    const auto nameOf = [&](const std::string& part, Kind kind) {
        return size + "/" + part + "/" + kKindNames.at(static_cast<std::size_t>(kind));
    };
    for (const auto& [key, samples] : byLevel) {
        const auto [level, kind] = key;
        addRow(nameOf(level > 0 ? "level" + std::to_string(level) : "menus", kind), samples, figures);
    }
    for (const auto& [kind, samples] : overall) addRow(nameOf("all_levels", kind), samples, figures);
    addMemoryRow(size + "/peak_resident", figures.peakMiB);
    addMemoryRow(size + "/resident_at_end", figures.endMiB);
    benchmark::ConsoleReporter table(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&table);
}

}  // namespace plumwick::bench
