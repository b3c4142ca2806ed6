/*
 * Builds the plan of level 8 as data: a tree of views, the state of the furniture in them, the
 * rules for using items and the panels that show items close up. These parts share no variables.
 * They meet through clip names, frame numbers and the flags open(n) and use(n), so a number
 * changed in one function often has a partner in another. A used item or a solved puzzle sets a
 * flag, and furnishings() reads it to put a clip into its later state.
 */
#include "levels/level8/level8.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level8/puzzles.h"

namespace plumwick {
namespace lighthouse {
namespace {

// The room is small and round, so every close-up catches some of its neighbours.
Step furnishings() {
    // The item lists repeat those given to lockedAway() and yields(), and 27 is the frame on which
    // yields() offers its item, so both places must agree. For the lap clip open(4) is asked
    // first: use(1) holds by then too, and would pick frame 4 instead of 5.
    return {displayIfThere(1),
            displayIfThere(2),
            displayIfThere(12),
            compartment("cupboard", open(1), {4}),
            compartment("cabinet", open(2), {3, 8}),
            compartment("drawer", open(3), {10}),
            compartment("locker", open(9), {11}),
            compartment("place2", use(2), {5}, 27),
            compartment("place3", use(3), {7}, 27),
            ifThere("place4", stateDisplayClip(use(4), 15)),
            ifThere("mains", {stateDisplayClip(open(10), 2), when(open(11), send("bt", 2))}),
            ifThere("place1", stateDisplayClip(open(11) && showsFrame("", 1), 16)),
            ifThere("lap", when(open(4), send("", 5), stateDisplayClip(use(1), 4)))};
}

// The radar's switch: one tap opens its guard, the next throws it.
Step mains() {
    const Step switchOn = {set(open(11)), send("bt", 2), jump("zoom6")};
    // Both handlers listen to zs1, but the second belongs to frame 2, which the first tap brings
    // up. Without the test of open(11), each later tap would throw the switch and jump to zoom6
    // again.
    return {opener("zs1", 2, open(10)), onFrame(2, onClick("zs1", when(!open(11), switchOn)))};
}

// The radar warms up once, wherever it is first seen from near.
Step radar() { return {blockingStretch(2, 15), when(open(11) && !open(12), {set(open(12)), play("", 2)})}; }

// The receiver beside the radar: given its valve it bares its tuning wheels, and once tuned it prints.
Step receiver() {
    // Frame 4 leads to the tuning puzzle in zoom5. Once that has set open(4), furnishings() shows
    // frame 5 instead, which leads to zoom7.
    return {useTargetClip(1, 1), blockingStretch(2, 4), timedAnimationClip(2, 4, 300ms),
            viewJumpClip(4, "zss1", "zoom5"), viewJumpClip(5, "zss12", "zoom7")};
}

// The hoist and the sea chest take an item, move for a while, and then offer another.
Step yields(int targetNumber, int item) {
    return {useTargetClip(1, targetNumber), blockingStretch(2, 26), pickupClip(27, {item})};
}

// Until the flag is set, the clip's zss1 leads to the lock's view. The items are taken from frame
// 2.
Step lockedAway(const std::string& name, const Flag& opened, const std::string& lockView,
                const std::vector<int>& items) {
    return {linkUntil(opened, name + ".zss1", lockView), at(name, pickupClip(2, items))};
}

std::vector<View> views() {
    const std::vector<std::string> bg1array{"zoom2",  "zoom4",  "zoom6",  "zoom9",  "zoom11", "zoom15",
                                            "zoom17", "zoom20", "zoom23", "zoom25", "zoom27"};
    // Each lock's view has as its parent the view that its puzzle jumps to when solved: zoom10
    // lies under zoom9, and wexsol1() jumps to zoom9. In the same way exitKeypad() sets open(6)
    // and returns to zoom25, which then hides the way back and opens the door.
    return {
        {"bg1", "", hitAreas("hit", bg1array)},
        {"zoom2", "bg1", {offer(2), offer(12), at("place1", {viewJumpClip(16, "zss3", "zoom6"), radar()})}},
        {"zoom4", "bg1", {{offer(1), at("mains", mains())}, expect("zoom6")}},
        {"zoom5", "zoom6", at("wexsol4", wexsol4())},
        {"zoom6", "bg1", at("place1", {at("lap", receiver()), radar()})},
        {"zoom7", "zoom6", {}},
        {"zoom9", "bg1", lockedAway("cupboard", open(1), "zoom10", {4})},
        {"zoom10", "zoom9", at("wexsol1", wexsol1())},
        {"zoom11", "bg1", at("place2", yields(2, 5))},
        {"zoom15", "bg1", lockedAway("cabinet", open(2), "zoom16", {3, 8})},
        {"zoom16", "zoom15", at("wexsol2", wexsol2())},
        {"zoom17", "bg1", lockedAway("locker", open(9), "zoom18", {11})},
        {"zoom18", "zoom17", at("wexsol6", wexsol6())},
        {"zoom20", "bg1", at("place3", yields(3, 7))},
        {"zoom23", "bg1", lockedAway("drawer", open(3), "zoom24", {10})},
        {"zoom24", "zoom23", at("wexsol3", wexsol3())},
        {"zoom25",
         "bg1",
         {linkUntil(open(6), "zss1", "zoom27"), at("doorf", onFrame(2, endAfterPause())),
          when(open(6), {hideBack(), send("doorf", 2)})}},
        {"zoom27", "zoom25",
         at("place4", {useTargetClip(1, 4), blockingStretch(2, 14), onFrame(15, exitKeypad())})},
    };
}

// The target's number also names the flag. Target 4 sets use(4), for which furnishings() shows
// place4 at frame 15, the frame that holds the exit keypad.
UseRule rule(int item, int target, const Step& effect, const Condition& where = {}) {
    return {.item = item, .target = target, .sets = use(target), .effect = effect, .needs = where};
}

std::vector<UseRule> rules() {
    // The cutters alone name no view, since their target lies in panel 8.
    return {
        rule(13, 1, send("place1.lap", 2), inView("zoom6")),             // the valve, into the receiver
        rule(12, 2, play("place2", 2), inView("zoom11")),                // the crank, onto the hoist
        rule(11, 3, play("place3", 2), inView("zoom20")),                // the key, into the padlock
        rule(10, 4, play("place4", 2), inView("zoom27")),                // the fuse, into the keypad
        rule(9, 5, {play("panel8.objj", 2), hide("panel8.hitstobj5")}),  // the cutters, on the crate
    };
}

std::vector<Panel> panels() {
    // The box goes through its frames in the order 1, 3, 2. A click turns it to the lamps on frame
    // 3, and wexsol5(), once solved, sends it to frame 2, where item 6 can be taken.
    const Step lampBox = {turnsTo(1, "zs1", 3), onFrame(3, at("wexsol5", wexsol5())),
                          iconStateSwitch(5, {{2, 2}}), pickupClip(2, {6})};
    // This click must come before the receiver can be tuned, because open(5) is the gate of
    // wexsol4().
    const Step wavemeter = onClick("zs1", {set(open(5)), play("stobj7.obj7.dis", 2), play("dis", 2)});
    return {
        closeUp(1, at("objj", {unfolds(1, "zs1"), pickupClip(2, {9})}), putAwayOnceEmpty(1, 9, fr(1))),
        closeUp(2, at("objj", unfolds(2, "zs1"))),
        closeUp(3, at("objj", unfolds(3, "zs1"))),
        closeUp(4, at("objj", unfolds(4, "zs1"))),
        closeUp(5, at("objj", lampBox), putAwayOnceEmpty(5, 6, fr(2))),
        closeUp(6, at("objj", {stepper("zs1", 3), onFrame(2, at("tapper", twinkles(1000ms))),
                               iconStateSwitch(6, {{2, 2}, {3, 3}})})),
        closeUp(7, at("objj", wavemeter)),
        closeUp(8, {target(5), at("objj", {iconStateSwitch(8, {{8, 3}}), pickupClip(8, {13})})},
                putAwayOnceEmpty(8, 13, fr(8))),
    };
}

}  // namespace
}  // namespace lighthouse

LevelPlan level8() {
    // A removal's number is the one that a solved puzzle passes to freefun, and its item is the
    // clue which that puzzle needed. For example, wexsol1() is gated by iconReached(2, 2) and
    // calls freefun(1), so removal 1 names item 2.
    return {
        .number = 8,
        .style = oneViewStyle(),
        .views = lighthouse::views(),
        .furnishings = lighthouse::furnishings(),
        .rules = lighthouse::rules(),
        .removals = {{.number = 1, .item = 2, .guard = fr(3)},
                     {.number = 2, .item = 6, .guard = fr(4)},
                     {.number = 3, .item = 7, .guard = fr(5)},
                     {.number = 4, .item = 4, .guard = fr(6)},
                     {.number = 5, .item = 3, .guard = fr(10)}},
        .panels = lighthouse::panels(),
    };
}

}  // namespace plumwick
