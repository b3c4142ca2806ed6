// tap_clock [--quiet=MS] [--log=FILE] SCREEN_FILE COMMAND...: starts the game on the X display in $DISPLAY,
// taps it as standard input says, and times what each tap brings to the screen, the copy to the display
// included. The figures go to standard output once the steps are over, and with --log each step's own to
// FILE as it ends. tools/bench/taps-on-xvfb uses it.
//
// One step a line:
//   start MS NAME    (re)starts the game, and times it from its start to the first picture that stays as it
//                    is for MS milliseconds
//   tap X Y NAME     taps at (X, Y) in stage units, as stretched over the window, and times the new picture
//   slide X Y NAME   the same, and keeps the time between each frame that the tap sets moving and the next
//   shots DIR        from then on, keeps the screen before each tap as DIR/NN-NAME.png, ringed where the
//                    finger goes; `shots` alone stops it
//   # ...            a comment
//
// The display is Xvfb's, and SCREEN_FILE the screen that its -fbdir option keeps. Each change to the
// window's pixels is heard from the display; a picture is finished once the screen stays as it is for
// MS milliseconds (default 1000), and it counts from the change that first showed it as it then stayed.
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "tap_clock/screen_file.h"
#include "tap_clock/timings.h"
#include "tap_clock/watched_game.h"
#include "tool_main.h"

namespace plumwick {
namespace {

using Kind = Timing::Kind;

/// So long the screen may go on changing after a tap before the picture is given up for restless.
constexpr std::chrono::seconds kRestless{30};

struct Options {
    Milliseconds quiet{1000};
    std::filesystem::path log;
    std::filesystem::path screen;
    std::span<char* const> command;
};

Options optionsOf(std::span<char*> arguments) {
    Options options;
    for (; !arguments.empty() && std::string_view(arguments[0]).starts_with("--");
         arguments = arguments.subspan(1)) {
        const std::string option = arguments[0];
        const std::string value = option.substr(option.find('=') + 1);
        if (option.starts_with("--quiet=")) {
            options.quiet = Milliseconds(std::stod(value));
        } else if (option.starts_with("--log=")) {
            options.log = value;
        } else {
            throw std::runtime_error("no such option: " + option);
        }
    }
    if (arguments.size() < 2)
        throw std::runtime_error("usage: tap_clock [--quiet=MS] [--log=FILE] SCREEN_FILE COMMAND...");
    options.screen = arguments[0];
    options.command = arguments.subspan(1);
    return options;
}

/// A file name's worth of a step's name.
std::string fileNameOf(int number, const std::string& name) {
    std::ostringstream file;
    file << std::setw(2) << std::setfill('0') << number << '-';
    for (const char c : name) file << (std::isalnum(static_cast<unsigned char>(c)) ? c : '-');
    file << ".png";
    return file.str();
}

class Session {
public:
    explicit Session(const Options& options) : options_(options), screen_(options.screen) {
        if (!options.log.empty()) log_.open(options.log);
    }

    void step(const std::string& line);
    /// Ends the game, as if it had never been started.
    void stop() { game_.reset(); }
    const std::vector<Timing>& timings() const { return timings_; }

private:
    struct Change {
        Clock::time_point at;
        std::uint64_t digest;
    };

    WatchedGame& game();
    void keep(const Timing& timing);
    void start(Milliseconds still, const std::string& name);
    void tap(std::istream& words, Kind kind);
    Timing watch(PixelArea area, Clock::time_point from, Milliseconds firstWithin, Milliseconds still,
                 Timing timing);

    Options options_;
    ScreenFile screen_;
    std::optional<WatchedGame> game_;
    std::optional<std::filesystem::path> shots_;
    int shotsTaken_ = 0;
    std::vector<Timing> timings_;
    std::ofstream log_;
};

void Session::step(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    if (command.empty() || command.starts_with('#')) return;
    if (command == "start") {
        double still = 0;
        std::string name;
        if (!(words >> still)) throw std::runtime_error("a start needs the time that its screen stays still");
        std::getline(words >> std::ws, name);
        return start(Milliseconds(still), name);
    }
    if (command == "tap" || command == "slide") return tap(words, command == "tap" ? Kind::Tap : Kind::Slide);
    if (command != "shots") throw std::runtime_error("no such step: " + line);
    std::string folder;
    words >> folder;
    shots_.reset();
    if (!folder.empty()) std::filesystem::create_directories(shots_.emplace(folder));
}

WatchedGame& Session::game() {
    if (!game_) throw std::runtime_error("the game has not been started");
    return *game_;
}

void Session::start(Milliseconds still, const std::string& name) {
    game_.reset();
    game_.emplace(options_.command);
    keep(watch(game_->area(), game_->started(), kRestless, still, {.name = name, .kind = Kind::Start}));
}

void Session::tap(std::istream& words, Kind kind) {
    Point stage;
    std::string name;
    if (!(words >> stage.x >> stage.y)) throw std::runtime_error("a tap needs X and Y");
    std::getline(words >> std::ws, name);
    const PixelArea area = game().area();
    const Pixel finger{
        .x = area.x + static_cast<int>(std::lround(stage.x * area.width / kStageArea.width)),
        .y = area.y + static_cast<int>(std::lround(stage.y * area.height / kStageArea.height)),
    };
    if (shots_) screen_.save(*shots_ / fileNameOf(++shotsTaken_, name), area, finger);
    keep(watch(area, game().tap(finger), options_.quiet, options_.quiet, {.name = name, .kind = kind}));
}

void Session::keep(const Timing& timing) {
    timings_.push_back(timing);
    if (log_.is_open()) log_ << timings_.size() << ' ' << describe(timing) << std::endl;
}

/// Hears each change of the screen from `from` until it stays still for `still`; the first must come within
/// `firstWithin`.
Timing Session::watch(PixelArea area, Clock::time_point from, Milliseconds firstWithin, Milliseconds still,
                      Timing timing) {
    const Clock::time_point giveUp = from + kRestless;
    std::vector<Change> changes;
    auto until = from + std::chrono::duration_cast<Clock::duration>(firstWithin);
    while (const auto heard = game().nextChange(std::min(until, giveUp))) {
        changes.push_back({*heard, screen_.digest(area)});
        until = *heard + std::chrono::duration_cast<Clock::duration>(still);
    }
    timing.restless = Clock::now() >= giveUp;
    if (changes.empty()) return timing;
    // A frame may repeat the one before it; the picture counts from the first that showed it.
    const std::uint64_t final = screen_.digest(area);
    auto settled = std::prev(changes.end());
    while (settled != changes.begin() && std::prev(settled)->digest == final) --settled;
    timing.first = changes.front().at - from;
    timing.finished = settled->at - from;
    timing.frames = static_cast<int>(settled - changes.begin()) + 1;
    for (auto change = changes.begin(); change != settled; ++change)
        timing.intervals.emplace_back(std::next(change)->at - change->at);
    return timing;
}

// A step that fails, the game's end included, is said under the figures, and the steps up to the next start
// are passed over.
int timeTaps(std::span<char*> arguments) {
    Session session(optionsOf(arguments));
    std::vector<std::string> failures;
    bool passingOver = false;
    for (std::string line; std::getline(std::cin, line);) {
        if (line.starts_with("start")) passingOver = false;
        if (passingOver) continue;
        try {
            session.step(line);
        } catch (const std::exception& error) {
            failures.push_back(line + ": " + error.what());
            passingOver = true;
            session.stop();
        }
    }
    report(std::cout, session.timings());
    for (const std::string& failure : failures) std::cout << "failed: " << failure << '\n';
    return failures.empty() ? 0 : 1;
}

}  // namespace
}  // namespace plumwick

int main(int argc, char** argv) { return plumwick::runTool("tap_clock", argc, argv, plumwick::timeTaps); }
