// What all puzzles share: numbered controls, their arming, and what success looks like.
#pragma once

#include "engine/steps.h"

namespace plumwick {

/// The clips `prefix`1`suffix` ... inside a puzzle. They are counted from 1.
struct Series {
    std::string prefix;
    int count = 0;
    std::string suffix;

    std::string name(int number) const { return numbered(prefix, number) + suffix; }
    Clip& at(const Scene& puzzle, int number) const { return puzzle.self.child(name(number)); }
    /// Each control's frame, in order.
    std::vector<int> frames(const Scene& puzzle) const;
    void sendTo(const Scene& puzzle, const std::vector<int>& frames) const;
    void sendAllTo(const Scene& puzzle, int frame) const;
    /// Has a tap on a control call `tapped` with its number.
    void arm(const Scene& puzzle, Event event,
             const std::function<void(const Scene&, int number)>& tapped) const;
    void disarm(const Scene& puzzle) const;
};

/// What becomes of the controls once a puzzle is solved.
enum class Afterwards { SwitchOff, StayLive };

/// The usual success: an ad is asked for at once, and the effect follows unless the player leaves first.
Step solved(Duration delay, const Step& effect);

/// Runs a puzzle's success, first switching its controls off if it does that.
void succeed(const Scene& puzzle, const Series& controls, Afterwards afterwards, const Step& success);

/// low ... high in random order, by the stage's dice.
std::vector<int> shuffled(const Scene& scene, int low, int high);

}  // namespace plumwick
