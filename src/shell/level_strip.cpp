#include "shell/level_strip.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

constexpr int kLastPage = 11;
constexpr int kPageWidth = 1000;

}  // namespace

double LevelStrip::aa() const { return -kPageWidth * cc_; }

void LevelStrip::show(double selectCnt) {
    // The cards bring a picture of every room, so their file is read only when they are wanted.
    Clip& strip = root_.child("coml").add(root_.stage().make("shell/strip", "comlevel"));
    strip.set(&Pose::x, aa());
    showArrows();
    bigf();
    for (int level = 1; level <= kLevelCount && level <= selectCnt; ++level) {
        Clip& card = strip.child(numbered("levl", level));
        card.gotoAndStop(2);
        card.arm(Event::Press, "levelSelected", [this, level] { levelSelected_(level); });
    }
}

void LevelStrip::bigf() {
    root_.child("nextlevel").arm(Event::Press, "nextfunction", [this] { turn(-1); });
    root_.child("prevlevel").arm(Event::Press, "prevlevelfun", [this] { turn(+1); });
}

// The arrows rest until the strip has arrived, so that it always stops on a whole page.
void LevelStrip::turn(int pages) {
    root_.child("nextlevel").disarm();
    root_.child("prevlevel").disarm();
    cc_ += pages;
    root_.child("coml.comlevel").tween(1s, {{&Pose::x, aa()}}, [this] { bigf(); });
    showArrows();
}

void LevelStrip::showArrows() {
    root_.child("nextlevel").setVisible(cc_ > 0);
    root_.child("prevlevel").setVisible(cc_ < kLastPage);
}

}  // namespace plumwick
