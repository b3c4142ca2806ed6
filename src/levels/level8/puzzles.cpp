#include "levels/level8/puzzles.h"

#include "clips/keypad_clip.h"
#include "clips/wheel_lock.h"
#include "levels/level8/memory_game.h"

namespace plumwick::lighthouse {
namespace {

// The keys dip under the finger. The clear key, like its work, only once something was typed.
Step dippingKeys() {
    const Step clearDips = onPress("cl_mc1", play("cl_mc1", 2));
    std::vector<Step> keys;
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string key = numbered("q", digit);
        keys.push_back(onPress(key, {clearDips, play(key, 2)}));
    }
    return Step(keys);
}

}  // namespace

// The desk's cupboard. The unfolded wiring diagram leads each plug to its digit.
Step wexsol1() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {10},
        .answer = {3, 7, 9, 8},
        .gate = iconReached(2, 2),
        .success = solved(300ms, {set(open(1)), freefun(1), jump("zoom9")}),
    });
}

// The wall cabinet. Its word is on the tape in the Morse book, once that is unrolled.
Step wexsol2() {
    return wheelLock({
        .controls = {"s", 7},
        .frames = {26},
        .answer = {16, 5, 14, 4, 9, 14, 7},
        .gate = iconReached(6, 3),
        .success = solved(300ms, {set(open(2)), freefun(2), jump("zoom15")}),
    });
}

// The desk's drawer: the range of each echo on the radar.
Step wexsol3() {
    return wheelLock({
        .controls = {"s", 6},
        .frames = {6},
        .answer = {4, 2, 5, 2, 4, 6},
        .success = solved(300ms, {set(open(3)), jump("zoom23")}),
    });
}

// The receiver's tuning, which the wavemeter's needle points out.
Step wexsol4() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {10},
        .answer = {6, 9, 2, 7},
        .gate = open(5),
        .success = solved(300ms, {set(open(4)), freefun(3), jump("zoom6")}),
    });
}

// The lamps on the lacquered box, to be lit as in the picture of the harbour.
Step wexsol5() {
    return wheelLock({
        .controls = {"s", 5},
        .frames = {2},
        .answer = {1, 2, 1, 2, 2},
        .gate = iconReached(4, 2),
        .success = solved(300ms, {set(open(7)), freefun(4), send("panel5.objj", 2)}),
    });
}

// The weather set. The unrolled chart gives the order of its four signs.
Step wexsol6() {
    return at("puz", memoryGame({
                         .cells = {"s", 4},
                         .start = "btt",
                         .prompt = "prompt",
                         .tally = "runs",
                         .runs = 3,
                         .gate = iconReached(3, 2),
                         .success = solved(300ms, {set(open(9)), freefun(5), jump("zoom17")}),
                     }));
}

// The keypad by the door. Its code is in the telegram that the tuned receiver prints.
Step exitKeypad() {
    return {dippingKeys(), keypadClip({
                               .keys = "q",
                               .clear = "cl_mc1",
                               .display = "swp_txt2",
                               .limit = 7,
                               .code = "5194",
                               .gate = open(4),
                               .success = {set(open(6)), jump("zoom25")},
                           })};
}

}  // namespace plumwick::lighthouse
