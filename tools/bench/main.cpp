// Plays the walkthroughs with drawing on, and prints how long the player waits. See docs/drawing.md.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <span>

#include "bench/playthrough.h"
#include "platform/draw/heap.h"
#include "tool_main.h"
#include "walkthroughs/walkthroughs.h"

namespace plumwick::bench {
namespace {

struct Options {
    std::vector<int> levels;
    std::vector<std::pair<int, int>> sizes;
    bool quick = false;
};

Options optionsFrom(std::span<char*> arguments) {
    Options options;
    for (const std::string argument : arguments) {
        int level = 0;
        int width = 0;
        int height = 0;
        if (std::sscanf(argument.c_str(), "--level=%2d", &level) == 1 && walkthroughs().contains(level)) {
            options.levels.push_back(level);
        } else if (std::sscanf(argument.c_str(), "--size=%4dx%4d", &width, &height) == 2 && width > 0 &&
                   height > 0) {
            options.sizes.emplace_back(width, height);
        } else if (argument == "--quick") {
            options.quick = true;
        } else {
            throw std::runtime_error("usage: bench [--level=N]... [--size=WxH]... [--quick]");
        }
    }
    if (options.sizes.empty()) options.sizes = {{1334, 750}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    if (options.levels.empty()) {
        for (const auto& [level, walkthrough] : walkthroughs()) options.levels.push_back(level);
    }
    return options;
}

// The times are those of the first round, when nothing has been drawn before.
Figures playTwoRounds(int width, int height, const Options& options) {
    Playthrough game(width, height, options.quick ? Playthrough::Mode::Hurried : Playthrough::Mode::Timed);
    game.playRound(options.levels);
    Figures figures = game.take();
    figures.peakMiB.push_back(peakResidentMiB());
    figures.endMiB.push_back(residentMiB());
    game.stopSampling();
    restartPeak();
    game.playRound(options.levels);
    figures.peakMiB.push_back(peakResidentMiB());
    figures.endMiB.push_back(residentMiB());
    return figures;
}

void measure(int width, int height, const Options& options) {
    Figures figures = playTwoRounds(width, height, options);
    Playthrough replay(width, height, Playthrough::Mode::Cold);
    replay.playRound(options.levels);
    figures.cold = replay.take().cold;
    report(std::to_string(width) + "x" + std::to_string(height), figures);
}

// Each size gets a process of its own, started afresh as the game is, so that its memory is its own and
// holds what the libraries touch as they load. A forked copy would leave those pages out. A single size
// runs here, for profilers.
int run(const Options& options, const std::vector<std::string>& given) {
    if (options.sizes.size() == 1) {
        const auto [width, height] = options.sizes.front();
        measure(width, height, options);
        return 0;
    }
    for (const auto& [width, height] : options.sizes) {
        std::vector<std::string> words{"/proc/self/exe"};
        std::ranges::copy_if(given, std::back_inserter(words),
                             [](const std::string& word) { return !word.starts_with("--size="); });
        words.push_back("--size=" + std::to_string(width) + "x" + std::to_string(height));
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, argv.front(), nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) < 0 || status != 0)
            return 1;
    }
    return 0;
}

}  // namespace
}  // namespace plumwick::bench

int main(int argc, char** argv) {
    plumwick::keepHeapsSmall();
    const std::vector<std::string> given(argv + 1, argv + argc);  // for the processes of each size
    // The benchmark library takes its own options out first.
    benchmark::Initialize(&argc, argv);
    return plumwick::runTool("bench", argc, argv, [&given](std::span<char*> arguments) {
        return plumwick::bench::run(plumwick::bench::optionsFrom(arguments), given);
    });
}
