/*
 * Plays a memory game as a cycle: awaitStart() covers the cells, deal() shuffles and shows the
 * pictures, press() checks each choice, and winRun() counts the run before the cycle starts again.
 * The handlers and timers hold the shared pointers that keep the Game alive, so it has to be
 * created through make_shared.
 */
#include "levels/level8/memory_game.h"

#include "engine/inventory.h"

namespace plumwick::lighthouse {
namespace {

constexpr int kCovered = 1;
constexpr int kFirstPicture = 2;
constexpr auto kGlimpse = 500ms;
constexpr auto kPauseAfterRun = 200ms;

class Game : public std::enable_shared_from_this<Game> {
public:
    Game(const Scene& scene, MemoryGame rules) : scene_(scene), rules_(std::move(rules)) {}

    // Serves as both first setup and reset after a slip or a won run. It leaves won_ alone, so
    // earlier wins survive.
    void awaitStart() {
        expected_ = kFirstPicture;
        rules_.cells.disarm(scene_);
        prompt().gotoAndStop(1);
        cover();
        for (int n = 1; n <= rules_.cells.count; ++n) rules_.cells.at(scene_, n).setGlow(std::nullopt);
        startButton().arm(Event::Press, "click_fun1", [self = shared_from_this()] { self->deal(); });
    }

private:
    Clip& startButton() const { return scene_.self.child(rules_.start); }
    Clip& prompt() const { return scene_.self.child(rules_.prompt); }
    int lastPicture() const { return kCovered + rules_.cells.count; }
    void cover() const { rules_.cells.sendAllTo(scene_, kCovered); }

    // The start button stays armed until the first right press, so the pictures may be dealt again
    // before that. expected_ needs no reset here, as only a right press moves it on.
    void deal() {
        const auto self = shared_from_this();
        pictures_ = shuffled(scene_, kFirstPicture, lastPicture());
        rules_.cells.sendTo(scene_, pictures_);
        rules_.cells.arm(scene_, Event::Press, [self](const Scene&, int number) { self->press(number); });
        prompt().gotoAndStop(2);
        scene_.self.after(kGlimpse, [self] { self->cover(); });
    }

    // Cells count from 1 and pictures_ from 0. If pictures_ is {4, 2, 5, 3}, the cells must be
    // pressed in the order 2, 4, 1, 3.
    void press(int number) {
        const int picture = pictures_.at(static_cast<std::size_t>(number) - 1);
        if (picture != expected_ || !rules_.gate.holds(scene_)) {
            awaitStart();
            return;
        }
        startButton().disarm();
        Clip& cell = rules_.cells.at(scene_, number);
        cell.setGlow(kHighlight);
        cell.gotoAndStop(picture);
        if (++expected_ > lastPicture()) winRun();
    }

    void winRun() {
        scene_.self.after(kPauseAfterRun, [self = shared_from_this()] { self->awaitStart(); });
        // Play may go on after the last needed run, but then neither the tally moves nor success
        // runs again. With three runs the tally ends on frame 4.
        if (won_ == rules_.runs) return;
        ++won_;
        scene_.self.child(rules_.tally).gotoAndStop(1 + won_);
        if (won_ == rules_.runs) rules_.success.run(scene_);
    }

    Scene scene_;
    MemoryGame rules_;
    std::vector<int> pictures_;
    int expected_ = kFirstPicture;
    int won_ = 0;
};

}  // namespace

Step memoryGame(const MemoryGame& game) {
    // Running the step again makes a new Game with no runs won.
    return [game](const Scene& scene) { std::make_shared<Game>(scene, game)->awaitStart(); };
}

}  // namespace plumwick::lighthouse
