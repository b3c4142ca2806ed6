#include "levels/level2/puzzles.h"

#include "clips/keypad_clip.h"
#include "clips/props.h"
#include "clips/wheel_lock.h"

namespace plumwick::office {

// The table drawer. Its combination is in the book, so it counts only once that was opened.
Step puz1() {
    return wheelLock({
        .controls = {"v", 3},
        .frames = {10},
        .answer = {8, 6, 10},
        .gate = open(3),
        .success = solved(300ms, {set(open(4)), freefun(3), jump("zoom12")}),
    });
}

// The cupboard whose combination the screen shows once the computer has its disc.
Step puz2() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {10},
        .answer = {2, 6, 3, 5},
        .gate = use(4),
        .success = solved(300ms, {set(open(5)), jump("zoom10")}),
    });
}

// The sixteen tiles, to be set as item 15 shows them.
Step puz3() {
    return wheelLock({
        .controls = {"q", 16},
        .frames = {6},
        .answer = {5, 5, 4, 1, 5, 4, 1, 1, 4, 5, 4, 1, 2, 4, 2, 4},
        .gate = cl(10),
        .afterwards = Afterwards::StayLive,
        .success = solved(300ms, {set(open(6)), freefun(4), send("", 2)}),
    });
}

// The lock box. Half of its clue hangs in the room and half is item 9.
Step puz4() {
    return keypadClip({
        .keys = "g",
        .clear = "clear_mc",
        .display = "swp_txt",
        .limit = 7,
        .code = "937260",
        .gate = cl(1) && cl(2),
        .success = {interAd(), set(open(7)), freefun(1), send("swipe", 2)},
    });
}

// The printer's keypad. Half of its code is on the calculator and half on the printer itself.
Step puz5() {
    return keypadClip({
        .keys = "f",
        .clear = "cl_mc",
        .display = "swp_txt1",
        .limit = 9,
        .code = "86102539",
        .gate = use(1) && use(7),
        .success = {interAd(), set(open(9)), freefun(2), jump("zoom5")},
    });
}

// The keypad by the door, which item 12 wakes. Its code is on the printout.
Step finalpass() {
    const Step keys = keypadClip({
        .keys = "q",
        .clear = "cl_mc1",
        .display = "swp_txt2",
        .limit = 9,
        .code = "375164",
        .success = {set(open(14)), jump("zoom17")},
    });
    return {useTargetClip(1, 8), timedAnimationClip(2, 3, 300ms), onFrame(3, keys)};
}

}  // namespace plumwick::office
