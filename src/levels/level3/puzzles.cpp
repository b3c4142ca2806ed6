#include "levels/level3/puzzles.h"

#include "clips/clock_hands_puzzle.h"
#include "clips/keypad_clip.h"
#include "clips/ordered_press_puzzle.h"
#include "clips/pattern_lock.h"
#include "clips/wheel_lock.h"

namespace plumwick::parlour {

// The longcase clock, to be set by the pocket watch.
Step sol1() {
    return clockHandsPuzzle({
        .bigOffset = -95,
        .smallOffset = 95,
        .success = solved(300ms, when(cl(4), {set(open(3)), freefun(1), send("", 2)})),
    });
}

// The cabinet's upper left door. Its numerals show in the lamp's shade once that is lit.
Step sol2() {
    return wheelLock({
        .controls = {"n", 4},
        .frames = {10},
        .answer = {6, 2, 2, 6},
        .gate = open(4),
        .success = solved(300ms, {set(open(5)), jump("zoom6")}),
    });
}

// The fuses, which sit on their wires like the swallows in the picture over the mantel.
Step sol3() {
    return wheelLock({
        .controls = {"fu", 6},
        .stepped = Series{"eb", 6},
        .frames = {3},
        .answer = {1, 2, 3, 1, 3, 1},
        .gate = cl(1),
        .success = solved(300ms, {set(open(8)), jump("bg1")}),
    });
}

// The lower left door: the rubies in the gears on the magazine's cover.
Step sol4() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {11},
        .answer = {2, 4, 7, 6},
        .gate = cl(3),
        .success = solved(300ms, {set(open(6)), freefun(3), jump("zoom10")}),
    });
}

// The lower right door. The fireplace's tiles are in plain sight, so it has no gate.
Step sol5() {
    return wheelLock({
        .controls = {"m", 8},
        .frames = {8},
        .answer = {1, 4, 2, 3, 5, 8, 6, 7},
        .success = solved(300ms, {set(open(9)), jump("zoom10")}),
    });
}

// The wall safe's studs, pressed along the path that the unlocked phone shows.
Step sol6() {
    return orderedPressPuzzle({
        .cells = {"g", 25},
        .order = {1, 2, 7, 12, 17, 18, 13, 8, 9, 14, 19, 20},
        .startResetsAlone = true,
        .gate = open(13) && pv(12),
        .success = solved(300ms, {set(open(10)), freefun(2), send("", 2)}),
    });
}

// The phone. Each page of the diary has half of its pattern.
Step sol7() {
    return patternLock({
        .path = {1, 2, 4, 5, 3, 6, 8, 7},
        .gate = cl(6),
        .opened = open(13),
        .success = {freefun(4), interAd(), send("mobile", 2)},
    });
}

// The keys beside the door. The ledger has their code.
Step exitKeypad() {
    return keypadClip({
        .keys = "g",
        .clear = "clear_mc",
        .display = "swp_txt",
        .limit = 7,
        .code = "3058",
        .gate = open(11) && open(8) && use(4),
        .success = {set(open(15)), freefun(5), jump("zoom17")},
    });
}

}  // namespace plumwick::parlour
