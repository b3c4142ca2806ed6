#include "levels/level6/devices.h"

#include "clips/props.h"

namespace plumwick::workrooms {
namespace {

// The computer's screen `but`: 1 dark, 2 the program, 3 what the program leaves.
Step switchOn() { return {send("but", 2), send("mouse2", 2)}; }

// The balloons rise from the start button `bll`. Their scale is numbered only once they have stopped.
Step program() {
    return {onClick("bll", {set(gap(67)), play("", 4)}), onFrame(4, block()),
            onFrame(96, {set(gap(4)), after(100ms, send("buty.but", 3))})};
}

// The waiting document `pop2` opens a dialog, whose button `prt` prints it.
Step printDialog() {
    return {opener("", 2, use(35)), onFrame(2, onClick("prt", {set(gap(6)), send("pp.printt", 3)}))};
}

}  // namespace

Step computerControls() {
    const Step powerButton = {send("clickbut", 2), when(!gap(77), {set(gap(77)), switchOn()})};
    return {at("but", {onFrame(2, at("game", program())), onFrame(3, unblock())}),
            onFrame(2, onClick("pres", powerButton))};
}

Step computerState() {
    return {stateDisplayClip(use(5), 2), when(gap(77), {send("clickbut", 2), switchOn()}),
            when(gap(4), send("but", 3))};
}

Step printerControls() {
    return {at("pop1", onFrame(3, at("pop2", printDialog()))),
            at("printt", {timedRevealClip(3, 100ms, {7}), onFrame(3, set(open(28)))})};
}

Step printerState() {
    return {when(open(4), {send("pop1", 3), send("pop1.mouse3", 2)}),
            when(gap(6) || use(35), send("pop1.pop2", 2)),
            at("printt", {itemDisplayClip(3, {7}), stateDisplayClip(open(28), 3)})};
}

// The robot `ssy` dances at a tap on its button `scn`; then the screen `helo` in its chest lights up.
Step robotControls() {
    const Step dance = {set(open(31)), play("", 3)};
    const Step lit = {set(gap(20)), unblock(), send("closer", 2)};
    return {at("helo", {onFrame(2, lit), viewJumpClip(2, "jjj", "zoom2")}),
            at("ssy", {onFrame(2, onClick("scn", dance)), onFrame(3, block()),
                       onFrame(36, after(100ms, send("helo", 2)))})};
}

// `mouse1` is the lamp on its aerial.
Step robotState() {
    return {when(open(7), {send("ssy", 2), send("mo.mouse1", 2)}), when(open(31), send("ssy", 36)),
            when(gap(20), send("helo", 2))};
}

}  // namespace plumwick::workrooms
