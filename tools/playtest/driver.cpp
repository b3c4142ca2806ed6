// The driver's commands that act on the game.
#include "playtest/driver.h"

#include <algorithm>

#include "platform/draw/renderer.h"
#include "playtest/words.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

constexpr double kLongestWait = 1e10;  // milliseconds; some months

// An answer must fit on one line, so each line break in a value or an error becomes a space.
std::string oneLine(std::string text) {
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}

Duration waitingTime(const std::string& word) {
    return std::chrono::round<Duration>(numberIn(word, 0.0, kLongestWait) * 1ms);
}

}  // namespace

// Without a data folder the saves go to a temporary one, which has to be made before the store
// that opens a file in it.
Driver::Driver(ArtSource& art, DriverOptions options)
    : blind_(options.blind),
      scratch_(options.data.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
      stage_(art, options.seed),
      store_((scratch_ ? scratch_->path() : options.data) / "Vornel.json", options.log),
      packages_(options.log),
      game_(stage_, {store_, device_, device_, device_, packages_}, std::move(options.settings),
            std::move(options.levels)) {}

Driver::~Driver() = default;

// Blank lines and lines that start with # get an empty answer, others "ok", "ok VALUE" or "error
// REASON". A command that throws ends in such an error and leaves the driver ready for the next
// line.
std::string Driver::run(const std::string& line) {
    try {
        Words words(line);
        if (words.done()) return {};
        const std::string command = words.next("command");
        if (command.starts_with('#')) return {};
        const std::string value = act(command, words) ? "" : ask(command, words);
        // Runs what the command made due at once, before the answer goes back. A value was read
        // before this.
        stage_.advanceTo(stage_.now());
        return value.empty() ? "ok" : "ok " + oneLine(value);
    } catch (const std::exception& error) {
        return "error " + oneLine(error.what());
    }
}

// Returns false for a command it does not know, which run() then passes to ask(). Once the game
// has quit, only "get" comes through.
bool Driver::act(const std::string& command, Words& words) {
    if (device_.exited() && command != "get") throw std::runtime_error("the game has quit");
    if (command == "level") {
        game_.skipToLevel(numberIn(words.last("N"), 1, kLevelCount));
        wait(300ms);
    } else if (command == "tap") {
        tap(words);
    } else if (command == "press") {
        stage_.press(words.point(words.next("X")));
    } else if (command == "move") {
        stage_.move(words.point(words.next("X")));
    } else if (command == "release") {
        stage_.release(words.point(words.next("X")));
    } else if (command == "wait") {
        wait(waitingTime(words.last("MS")));
    } else if (command == "back") {
        words.end();
        game_.backKey();
    } else if (command == "app") {
        app(words.last("activate or deactivate"));
    } else if (command == "shot") {
        shot(words.rest("FILE"));
    } else {
        return false;
    }
    return true;
}

void Driver::tap(Words& words) {
    const std::string first = words.next("NAME or X Y");
    // No second word means that the first is a name: "tap options" needs sight, while "tap 120 80"
    // works blind too.
    if (words.done()) needSight("tap NAME");
    const std::optional<Point> point = words.done() ? reach(named(first)) : words.point(first);
    if (!point) throw std::runtime_error("no finger can reach " + first);
    stage_.press(*point);
    stage_.advanceTo(stage_.now());  // no finger is quicker than a delay of zero
    stage_.release(*point);
}

void Driver::app(const std::string& change) {
    needSight("app");
    if (change == "activate") return game_.activate();
    if (change == "deactivate") return game_.deactivate();
    throw std::runtime_error("app takes activate or deactivate");
}

// The packages finish before the clock moves, so that what they complete is there for the whole
// wait.
void Driver::wait(Duration length) {
    packages_.finish();
    stage_.advanceTo(stage_.now() + length);
}

// The renderer is made for the first shot and kept for later ones. The picture has one pixel for
// each unit of the stage.
void Driver::shot(const std::string& file) {
    if (!renderer_) renderer_ = std::make_unique<Renderer>();
    const Bitmap screen(static_cast<int>(kStageArea.width), static_cast<int>(kStageArea.height),
                        CAIRO_FORMAT_RGB24);
    renderer_->draw(stage_, screen);
    screen.writePng(file);
}

// For callers that cannot go on without the clip; run() turns the exception into an error answer.
Clip& Driver::named(const std::string& name) const {
    if (Clip* clip = find(name)) return *clip;
    throw std::runtime_error("no clip " + name);
}

void Driver::needSight(const std::string& what) const {
    if (blind_) throw std::runtime_error(what + " is not allowed with --blind");
}

}  // namespace plumwick
