/*
 * Turns two clock hands after the finger and runs the success step once both rest on their marks.
 * A press on a hand starts the drag, moves turn it, and the release tests it. A failed test arms
 * both hands again, while success disarms them. The object has no owner but its handlers, which
 * share it.
 */
#include "clips/clock_hands_puzzle.h"

#include <array>
#include <cmath>

#include "stage/stage.h"

namespace plumwick {
namespace {

class Clock : public std::enable_shared_from_this<Clock> {
public:
    Clock(const Scene& scene, const ClockHandsPuzzle& rules)
        : scene_(scene),
          success_(rules.success),
          hands_{{{"bigStroke", "hit", "hit1", rules.bigOffset},
                  {"smallStroke", "kit", "hit2", rules.smallOffset}}} {}

    void arm() {
        for (Hand& hand : hands_) clipOf(hand).arm(Event::Press, "hand", handler(&Clock::grab, hand));
    }

private:
    struct Hand {
        const char* name;
        const char* tip;
        const char* mark;
        double offset;
        bool placed = false;
    };

    Clip& clipOf(const Hand& hand) const { return scene_.self.child(hand.name); }

    Callback handler(void (Clock::*method)(Hand&), Hand& hand) {
        // The reference to the hand points into the shared object, so it stays valid as long as
        // the handler holds `self`.
        return [self = shared_from_this(), method, &hand] { (self.get()->*method)(hand); };
    }

    void grab(Hand& hand) {
        // Picking up a placed hand undoes its placing until it is let go over its mark again.
        hand.placed = false;
        clipOf(hand).disarm();
        clipOf(hand).on(Event::ScreenMove, "hand", handler(&Clock::turn, hand));
    }

    void turn(Hand& hand) {
        Clip& clip = clipOf(hand);
        // The finger is brought into the parent's coordinates, since the clip's position is given
        // in those.
        const Point finger = clip.parent()->fromStage(clip.stage().pointer());
        const double angle =
            degreesOf(std::atan2(finger.y - clip.position().y, finger.x - clip.position().x));
        // Rounded to a whole degree before the offset: 44.6 becomes 45, and an offset of 90 makes
        // it 135.
        clip.set(&Pose::rotation, std::floor(angle + 0.5) + hand.offset);
        clip.on(Event::ScreenRelease, "hand", handler(&Clock::letGo, hand));
    }

    void letGo(Hand& hand) {
        Clip& clip = clipOf(hand);
        hand.placed = clip.child(hand.tip).overlaps(scene_.self.child(hand.mark));
        clip.off(Event::ScreenMove, "hand");
        clip.off(Event::ScreenRelease, "hand");
        if (!hands_[0].placed || !hands_[1].placed) return arm();

        for (const Hand& each : hands_) clipOf(each).disarm();
        success_.run(scene_);
    }

    Scene scene_;
    Step success_;
    std::array<Hand, 2> hands_;
};

}  // namespace

Step clockHandsPuzzle(const ClockHandsPuzzle& clock) {
    return [clock](const Scene& scene) { std::make_shared<Clock>(scene, clock)->arm(); };
}

}  // namespace plumwick
