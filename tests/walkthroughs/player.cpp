/*
 * Turns a walkthrough's moves into text commands for the driver. Actions such as tap, drag and
 * wait build a command and hand it to run, which throws unless the answer begins with ok. On top
 * of them, go starts from home, items are reached through select, and lock methods such as dial
 * read what the clips show to work out which taps are left. Waits follow the moves so that
 * animations can finish before the next look.
 */
#include "walkthroughs/player.h"

#include <algorithm>

namespace plumwick {
namespace {

constexpr auto kSlide = 800ms;
constexpr auto kEffect = 600ms;
constexpr auto kLongestAnimation = 4000ms;

std::string at(const char* command, Point point) {
    return std::string(command) + " " + std::to_string(point.x) + " " + std::to_string(point.y);
}

}  // namespace

Player::Player(Driver& driver, int level) : driver_(driver) {
    // The command has to come first, since level_ is taken from whatever level the driver then
    // has. The cast gives null if that is not a Level.
    run(numbered("level ", level));
    level_ = dynamic_cast<Level*>(driver_.level());
}

Level& Player::level() const { return *level_; }

bool Player::escaped() const { return driver_.run("get screen") == "ok escapepage"; }

Clip& Player::clip(const std::string& name) const {
    if (Clip* found = driver_.find(name)) return *found;
    throw std::runtime_error("no " + name + " on " + level().view());
}

bool Player::canTap(const std::string& name) const {
    const Clip* found = driver_.find(name);
    return found && Driver::reach(*found);
}

std::string Player::run(const std::string& command) {
    if (beforeCommand) beforeCommand(command);
    std::string answer = perform ? perform(command) : driver_.run(command);
    if (!answer.starts_with("ok"))
        throw std::runtime_error(command + ": " + answer + " (" + driver_.run("get view") + ")");
    return answer;
}

void Player::tap(const std::string& name) { run("tap " + name); }

void Player::tapIfThere(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (canTap(name)) tap(name);
    }
}

void Player::drag(const std::vector<Point>& way) {
    // The way must not be empty. A single point is pressed, moved to and released in place, which
    // is how settle uses it.
    run(at("press", way.front()));
    for (const Point point : way) run(at("move", point));
    run(at("release", way.back()));
}

void Player::wait(Duration time) {
    run("wait " + std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(time).count()));
}

void Player::settle() {
    // A stroke outside every control ends any drag that was left hanging.
    drag({{1, 749}});
    wait(kSlide);
    for (const char* button : {"no_btn", "closeOp"}) {
        if (!canTap(button)) continue;
        tap(button);
        wait(kSlide);
    }
    if (!escaped() && level().panels().shown()) closePanel();
    wait(kLongestAnimation);
}

void Player::home() {
    if (level().panels().shown()) closePanel();
    const std::string& back = level().style().backButton;
    const auto landing = [this] {
        if (driver_.stage().tweens().running()) wait(1000ms);
    };
    landing();
    while (level().backButton().visible()) {
        tap(back);
        landing();
    }
    if (level().view() != level().plan().views.front().label) tap("prev_btn");
}

void Player::go(const std::vector<std::string>& way) {
    home();
    for (const std::string& name : way) {
        tap(name);
        // Long enough for a zoom, or for a puzzle to arm its controls.
        wait(driver_.stage().tweens().running() ? 1000ms : 300ms);
    }
}

void Player::take(int item) {
    if (!took(item)) tap(level().style().pickupName(item));
}

void Player::select(int item) {
    const std::vector<int> bar = level().bar();
    const auto slot = std::ranges::find(bar, item);
    if (slot == bar.end()) throw std::runtime_error(numbered("the bar has no item ", item));
    // Pages count from 0: with 5 slots a page, the item at index 7 is on page 7 / 5 = 1.
    const int page = static_cast<int>(slot - bar.begin()) / level().style().paging.slotsPerPage;
    while (level().inventory().page() != page)
        tap(level().inventory().page() < page ? "next_inv" : "prev_inv");
    tap(numbered("storagedevice." + level().style().iconPrefix, item));
}

void Player::useOn(int item, int target) {
    select(item);
    tap(numbered("hitstobj", target));
    wait(kLongestAnimation);
}

void Player::openPanel(int item) {
    select(item);
    wait(kSlide);
}

void Player::closePanel() {
    const Panel& panel = *level().panels().shown();
    tap(panel.name + "." + panel.closeButton);
    wait(kSlide);
}

void Player::examine(int item, const std::vector<std::string>& buttons) {
    openPanel(item);
    tapIfThere(buttons);
    closePanel();
}

void Player::dial(const Series& controls, const std::vector<int>& answer,
                  const std::optional<Series>& stepped) {
    // Without stepped, the clips tapped are also the ones whose frames are read. Otherwise
    // controls are tapped and stepped shows the result.
    const Series& wheels = stepped.value_or(controls);
    std::vector<int> taps;
    for (int n = 1; n <= controls.count; ++n) {
        const Clip& wheel = clip(wheels.name(n));
        const int wanted = answer.at(static_cast<std::size_t>(n) - 1);
        // Frames wrap, so a wheel of 10 frames at 8 that must show 3 needs (3 - 8 + 10) % 10 = 5
        // taps. Adding the frame count keeps the difference from going negative.
        taps.insert(
            taps.end(),
            static_cast<std::size_t>((wanted - wheel.frame() + wheel.frameCount()) % wheel.frameCount()), n);
    }
    // Nothing to change: a full turn of the first wheel brings back its frame, and the last tap
    // tests the lock with the right answer.
    if (taps.empty()) taps.assign(static_cast<std::size_t>(clip(wheels.name(1)).frameCount()), 1);
    for (const int n : taps) tap(controls.name(n));
    wait(kEffect);
}

void Player::type(const std::string& keys, const std::string& clear, const std::string& code) {
    tapIfThere({clear});
    for (const char digit : code) tap(keys + digit);
    wait(kEffect);
}

// A tile may have been picked already, and need not show it. So two unlike tiles are tapped in turn until
// something swaps; then nothing is picked.
void Player::swapInto(const Series& tiles, const std::vector<int>& answer) {
    const auto pieces = [&] {
        std::vector<int> shown;
        for (int n = 1; n <= tiles.count && canTap(tiles.name(n)); ++n) shown.push_back(frame(tiles.name(n)));
        return shown;  // empty once the puzzle is solved
    };
    const auto tapTile = [&](std::ptrdiff_t index) { tap(tiles.name(static_cast<int>(index) + 1)); };

    // The board must still be unsolved and hold two unlike pieces, or no pair of taps could change
    // it.
    const std::vector<int> before = pieces();
    const auto other =
        std::ranges::find_if(before, [&](int piece) { return piece != before.front(); }) - before.begin();
    for (int taps = 0; pieces() == before; ++taps) tapTile(taps % 2 == 0 ? 0 : other);

    for (std::vector<int> now = pieces(); !now.empty() && now != answer; now = pieces()) {
        // Tiles before wrong are already right, and the wanted piece is sought only from there on,
        // so each swap settles at least one more. With 2, 3, 1 and the answer 1, 2, 3, the board
        // goes to 1, 3, 2 and then 1, 2, 3.
        const auto wrong = std::ranges::mismatch(now, answer).in1;
        tapTile(wrong - now.begin());
        tapTile(std::find(wrong, now.end(), answer[static_cast<std::size_t>(wrong - now.begin())]) -
                now.begin());
    }
    wait(kEffect);
}

void Player::rotateTo(const Series& tiles, const std::vector<double>& answer) {
    std::vector<int> taps;
    for (int n = 1; n <= tiles.count; ++n) {
        const double wanted = answer.empty() ? 0 : answer.at(static_cast<std::size_t>(n) - 1);
        // A tap is taken as a quarter turn that adds 90 degrees. A tile at -90 that must stand at
        // 0 gives (0 + 90 + 360) / 90 = 5, and 5 % 4 leaves one tap.
        const double quarters = (wanted - clip(tiles.name(n)).rotation() + 360) / 90;
        taps.insert(taps.end(), static_cast<std::size_t>(quarters) % 4, n);
    }
    if (taps.empty()) taps.assign(4, 1);
    for (const int n : taps) {
        tap(tiles.name(n));
        wait(500ms);
    }
    wait(kEffect);
}

void Player::setClock() {
    for (const auto& [hand, mark] : {std::pair{"bigStroke", "hit1"}, {"smallStroke", "hit2"}}) {
        // Looked up for each hand in turn, so the second grip is found after the first hand has
        // moved.
        const auto grip = Driver::reach(clip(hand));
        if (!grip) throw std::runtime_error(std::string("cannot reach ") + hand);
        drag({*grip, clip(mark).stageBox().centre()});
    }
    wait(kEffect);
}

}  // namespace plumwick
