#include "levels/level6/puzzles.h"

#include "clips/wheel_lock.h"

namespace plumwick::workrooms {
namespace {

// Every lock here is a set of like wheels, which wake a moment after they are shown.
Step wheels(int frames, const std::vector<int>& answer, const Condition& gate, const Step& success) {
    return after(100ms, wheelLock({.controls = {"s", static_cast<int>(answer.size())},
                                   .frames = {frames},
                                   .answer = answer,
                                   .gate = gate,
                                   .success = success}));
}

}  // namespace

// The strongbox: the teeth of the watch's four cogs.
Step puzs1() {
    return wheels(10, {6, 7, 8, 6}, th(2), solved(300ms, {set(open(1)), freefun(1), jump("box")}));
}

// The valve case: where the pipes of the plan lead. Whoever opened the strongbox without the lens holds
// the plan all the same, and is not refused.
Step puzs2() {
    return wheels(4, {2, 4, 1, 3}, th(3) || th(4), solved(300ms, {set(open(2)), freefun(2), jump("table")}));
}

// The phone: the heights of the computer's balloons. Putting the phone away discards its wheels, so it is
// the level that waits to unlock it.
Step puzs3() {
    return wheels(10, {8, 9, 6, 9}, gap(4), inLevel(solved(300ms, {set(open(3)), send("panel6.obj6", 3)})));
}

// The printer: the keys along the line on the phone.
Step puzs4() {
    return wheels(10, {6, 2, 3, 5}, gap(4), solved(100ms, {set(open(4)), freefun(4), jump("sys2")}));
}

// The cabinet's left door: the part that each kit on the printout lacks.
Step puzs5() {
    return wheels(6, {4, 2, 5, 6}, th(7), solved(300ms, {set(open(5)), freefun(5), jump("table13")}));
}

// The cabinet's right door: the mirrored digits on the robot's screen.
Step puzs6() { return wheels(10, {6, 3, 8, 7}, gap(20), solved(300ms, {set(open(6)), jump("table13")})); }

// The robot's plinth: the years of the album's three inventions.
Step puzs7() {
    return wheels(10, {3, 1, 1, 1, 3, 1, 1, 3, 3, 1, 2, 1}, th(8),
                  solved(300ms, {set(open(7)), freefun(7), jump("sys3")}));
}

}  // namespace plumwick::workrooms
