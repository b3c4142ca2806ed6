#include "levels/level4/puzzles.h"

#include "clips/clock_hands_puzzle.h"
#include "clips/keypad_clip.h"
#include "clips/props.h"
#include "clips/wheel_lock.h"
#include "levels/level4/darkness.h"

namespace plumwick::printshop {

// The cuckoo clock, to be set as the printing block would print it.
Step solve1() {
    return clockHandsPuzzle({
        .bigOffset = 165,
        .smallOffset = 15,
        .success = solved(300ms, when(cl(1), {set(open(1)), jump("zoom5")})),
    });
}

// The fuse box's three switches, which bring the power back. The wiring plan gives their positions.
Step solve2() {
    return wheelLock({
        .controls = {"t", 3},
        .frames = {3},
        .answer = {1, 2, 3},
        .gate = cl(2),
        .success = {freefun(kFreef), solved(300ms, {set(open(2)), endDarkness, jump("bg1")})},
    });
}

// The type cabinet's left door. Its clue is on the light box, which shows nothing without power.
Step solve3() {
    return wheelLock({
        .controls = {"n", 4},
        .frames = {10},
        .answer = {3, 6, 7, 10},
        .gate = cl(4) && open(2),
        .success = solved(300ms, {set(open(4)), jump("zoom12")}),
    });
}

// The type cabinet's right door, which takes three page numbers of the unfolded leaflet.
Step solve4() {
    return wheelLock({
        .controls = {"r", 3},
        .frames = {10},
        .answer = {2, 6, 7},
        .gate = open(9),
        .success = solved(300ms, {set(open(5)), freefun(1), jump("zoom12")}),
    });
}

// The safe. Its code is in the proof book, half in red and half in blue.
Step solve5() {
    return keypadClip({
        .keys = "q",
        .clear = "cl_mc1",
        .display = "swp_txt1",
        .limit = 9,
        .code = "936",
        .gate = open(7),
        .success = {set(open(6)), freefun(2), jump("zoom16"), interAd()},
    });
}

// The sign of 45 lamps, which must spell what the photocopy counts.
Step solve6() {
    return wheelLock({
        .controls = {"m", 45},
        .frames = {2},
        .answer = {2, 2, 2, 2, 2, 2, 2, 2, 2,  //
                   1, 1, 2, 2, 1, 2, 2, 1, 2,  //
                   1, 1, 2, 2, 2, 2, 2, 2, 2,  //
                   1, 1, 2, 1, 1, 2, 2, 1, 2,  //
                   1, 1, 2, 1, 1, 2, 2, 2, 2},
        .gate = cl(9) && open(2),
        .turns = open(2),
        .success = solved(300ms, {set(open(11)), freefun(3), show("marquee")}),
    });
}

// The keypad by the door, dead until it has its lead. The stencil picks its code out of the solved sign.
Step exitKeypad() {
    const Step keys = keypadClip({
        .keys = "n",
        .clear = "cl_mc1",
        .display = "swp_txt2",
        .limit = 9,
        .code = "7690",
        .gate = cl(10),
        .success = {set(open(13)), freefun(4), jump("zoom19")},
    });
    return {useTargetClip(1, 2), onFrame(2, at("ho_mc", keys))};
}

}  // namespace plumwick::printshop
