/*
 * Plays whole rounds of the game through a Driver on a virtual clock and times the frames that a
 * player would wait for. Taps and other commands act on the stage, pass() moves the clock on a
 * frame at a time, and finishFrame() draws the result, notices a change of view and files the
 * sample. The times of the last touch and of the last change of view are kept from frame to frame,
 * and pauseBeforeTouch() makes the player's pace out of them.
 */
#include "bench/playthrough.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <thread>

#include "walkthroughs/walkthroughs.h"

namespace plumwick::bench {
namespace {

constexpr Duration kLookAtNewView = 500ms;
constexpr Duration kBetweenTaps = 150ms;
constexpr Duration kLoadingScreen = 5s;
/// A round of all levels takes about 14 000.
constexpr std::size_t kSamplesARound = 1 << 15;

// The count is flushed to the file before the driver's own store opens it, so that the game begins
// with it.
DriverOptions withEveryLevelOpen(const std::filesystem::path& folder) {
    DriverOptions options{.data = folder};
    JsonStore store(folder / "Vornel.json", options.log);
    store.set("selectCnt", kBuiltInLevels);
    store.flush();
    return options;
}

// A clip is moving while its tweens would leave it in another pose than it has. A missing clip is
// at rest.
bool moving(const Clip* clip) { return clip && clip->stage().tweens().destination(*clip) != clip->pose(); }

bool torchLit(const Stage& stage) {
    const Clip* beam = stage.root().find("dragcir");
    return beam && finger::shown(*beam);
}

}  // namespace

// The members are built in the order of their declaration: the driver needs the folder of saves,
// and the screen needs the driver's stage.
Playthrough::Playthrough(int width, int height, Mode mode)
    : mode_(mode), driver_(art_, withEveryLevelOpen(saves_.path())), screen_(stage_, width, height) {
    if (mode_ != Mode::Cold) {
        // The first round's samples are kept through the second, whose memory is weighed against the
        // first's; so their room is taken, and written, before either round begins.
        figures_.samples.resize(kSamplesARound);
        // Clearing keeps the capacity, so that no sample allocates until 32 768 are in.
        figures_.samples.clear();
        screen_.draw();
    }
    // Named before any frame is finished, or the first one would pass for a change of view.
    view_ = view();
    pass(kLoadingScreen);
}

// The levels must not be empty. {3, 5} plays both, then opens 5 once more, only to leave by its
// menu.
void Playthrough::playRound(const std::vector<int>& levels) {
    tap("play_btn");
    for (const int level : levels) {
        startLevel(level);
        playLevel(level);
        tap("nextbtnn");
    }
    startLevel(levels.back());
    tap("options");
    pass(1s);
    tap("menuBtn");
}

// The names run against the number: "nextlevel" is tapped while cc is above the wanted page,
// "prevlevel" otherwise.
void Playthrough::startLevel(int level) {
    const int page = LevelStrip::pageOf(level);
    while (game_.field("cc") != page) {
        tap(game_.field("cc") > page ? "nextlevel" : "prevlevel");
        pass(1s);
    }
    tap(numbered("levl", level), Kind::Start);
}

void Playthrough::playLevel(int level) {
    pauseBeforeTouch();
    Player player(driver_);
    player.perform = [this](const std::string& command) { return perform(command); };
    walkthroughs().at(level)(player);
    for (int second = 0; second < 10 && !player.escaped(); ++second) pass(1s);
    if (!player.escaped()) throw std::runtime_error(numbered("no escape from level ", level));
}

// "wait 300" passes time and "tap options" goes by name, while "tap 120 80" has a second space and
// goes to the driver as a point. Moves and releases get no pause, as they belong to a touch
// already begun.
std::string Playthrough::perform(const std::string& command) {
    const std::string rest = command.substr(command.find(' ') + 1);
    if (command.starts_with("wait ")) {
        pass(std::chrono::milliseconds(std::stoi(rest)));
    } else if (command.starts_with("tap ") && rest.find(' ') == std::string::npos) {
        tap(rest);
    } else {
        if (command.starts_with("tap ") || command.starts_with("press ")) pauseBeforeTouch();
        const Clock::time_point begun = Clock::now();
        std::string answer = driver_.run(command);
        finishFrame(Kind::Tap, begun);
        return answer;
    }
    return "ok";
}

void Playthrough::tap(const std::string& name, Kind kind) {
    pauseBeforeTouch();
    const Clip* clip = driver_.find(name);
    const std::optional<Point> point = clip ? Driver::reach(*clip) : std::nullopt;
    if (!point) throw std::runtime_error("no finger can reach " + name + " on " + view());

    // The clock starts after the pause and the search for the clip, so that only the game's answer
    // is timed.
    const Clock::time_point begun = Clock::now();
    stage_.press(*point);
    stage_.advanceTo(stage_.now());
    stage_.release(*point);
    stage_.advanceTo(stage_.now());
    // The empty level screen comes first, and the room with the next frame. Both count.
    if (kind == Kind::Start) {
        if (mode_ != Mode::Cold) screen_.draw();
        stage_.advanceTo(stage_.now() + kFramePeriod);
    }
    finishFrame(kind, begun);
}

// A touch at 1000 ms and a new view at 1100 ms put the next touch at 1600 ms. Where the time is
// already past, the length is negative and pass() does nothing.
void Playthrough::pauseBeforeTouch() {
    pass(touched_ + kBetweenTaps - stage_.now());
    pass(viewChanged_ + kLookAtNewView - stage_.now(), mode_ == Mode::Timed);
    touched_ = stage_.now();
}

void Playthrough::pass(Duration length, bool really) {
    for (const Duration end = stage_.now() + length; stage_.now() < end;) {
        // The last step may be shorter: 40 ms pass as 16.667, 16.667 and 6.666.
        const Duration step = std::min(kFramePeriod, end - stage_.now());
        const Clock::time_point begun = Clock::now();
        stage_.advanceTo(stage_.now() + step);
        if (torchLit(stage_)) {  // the player sweeps the room with it
            // The beam swings between 120 and 1020 across and between 80 and 580 down, moved
            // before the check for a stale picture so that this frame shows it.
            const double turn = stage_.now() / 0.4s;
            stage_.move({570 + 450 * std::cos(turn), 330 + 250 * std::sin(turn * 1.7)});
        }
        if (screen_.stale()) finishFrame(kindOfFrame(), begun);
        screen_.leaveUntil(begun + step);
        if (really) std::this_thread::sleep_until(begun + step);
    }
}

// A frame that brings a new view counts as a tap, whatever was moving, unless it starts a level.
void Playthrough::finishFrame(Kind kind, Clock::time_point begun) {
    const Milliseconds time = mode_ == Mode::Cold ? 0ms : screen_.draw() - begun;
    if (std::string now = view(); now != view_) {
        view_ = std::move(now);
        viewChanged_ = stage_.now();
        if (kind != Kind::Start) kind = Kind::Tap;
    }
    // A view still in motion is left for a later frame, so that the cold drawing shows it at rest.
    if (mode_ == Mode::Cold && !figures_.cold.contains(view_) && !stage_.tweens().running())
        figures_.cold[view_] = screen_.drawCold();
    if (mode_ == Mode::Cold || !sampling_) return;
    const int level = driver_.level() ? static_cast<int>(game_.field("lev").value_or(0)) : 0;
    // The sample points at the name in the set, as view_ is overwritten. A set's strings stay in
    // place while it grows or is moved.
    figures_.samples.push_back({level, kind, *figures_.views.insert(view_).first, time});
    if (time > kFramePeriod) std::cerr << "slow: " << time.count() << " ms on " << view_ << "\n";
}

// The first match wins, so a flight of the camera with the torch lit is a zoom.
Kind Playthrough::kindOfFrame() const {
    const auto* level = dynamic_cast<Level*>(driver_.level());
    if (!level) return Kind::Frame;
    if (moving(level->root().find("baseImage"))) return Kind::Zoom;
    const auto slides = [&](const Panel& panel) { return moving(level->root().find(panel.name)); };
    if (std::ranges::any_of(level->plan().panels, slides)) return Kind::Slide;
    return torchLit(stage_) ? Kind::Light : Kind::Frame;
}

// Each page of the strip, each panel and each place of the camera counts as a view of its own.
std::string Playthrough::view() const {
    auto* level = dynamic_cast<Level*>(driver_.level());
    if (!level) return game_.screen() + numbered(" ", static_cast<int>(game_.field("cc").value_or(0)));

    std::string name = level->root().name() + " " + level->view();
    // Named by where the camera is bound, so that a flight is one new view and not one for each
    // frame.
    if (const Clip* picture = level->root().find("baseImage"))
        name += numbered(" at ", static_cast<int>(stage_.tweens().destination(*picture).x));
    if (const Panel* panel = level->panels().shown()) name += " " + panel->name;
    return name;
}

}  // namespace plumwick::bench
