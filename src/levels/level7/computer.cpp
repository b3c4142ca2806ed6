#include "levels/level7/computer.h"

#include "clips/props.h"

namespace plumwick::schoolhouse {
namespace {

// `cli` is the power lamp and `mouse` the pointer.
Step wake(int frame) { return {send("cli", 2), send("mouse", 2), send("", frame)}; }

Step screenState() { return {when(gap(77), wake(3)), when(use(3), wake(4))}; }

// The cover stays off for good: taken off again, it would empty a socket that has had its chip.
Step uncover() { return {hide("bbb"), send("cpp", 2)}; }

Step caseState() { return {when(gap(1), uncover()), when(use(3), send("cpp", 5))}; }

// The chip sinks in, and then starts the computer whether that was switched on or not.
Step socket() {
    return {useTargetClip(2, 2), timedAnimationClip(3, 5, 300ms), blockingStretch(3, 5),
            onFrame(5, after(300ms, at("comp.com", wake(4))))};
}

}  // namespace

Step farComputer() { return {caseState(), screenState()}; }

Step computerScreen() {
    return {onFrame(1, onClick("burr", {set(gap(77)), wake(3)})), onFrame(4, set(gap(78))),
            viewJumpClip(4, "jjj", "zoom22"), screenState()};
}

Step wholeComputer() {
    return {onClick("bbb", {set(gap(1)), uncover()}), at("cpu.cpp", socket()), caseState(), computerScreen()};
}

}  // namespace plumwick::schoolhouse
