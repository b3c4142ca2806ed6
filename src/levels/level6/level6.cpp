/*
 * Assembles level 6, whose two rooms are built as separate view lists and joined into one. Locks
 * set `open` flags and the machines set `gap` flags; views, furnishings and panels read both to
 * decide what is shown and which links still work. Items tie the rooms together, since what one
 * lock releases is often the gate of another.
 */
#include "levels/level6/level6.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level6/devices.h"
#include "levels/level6/puzzles.h"

namespace plumwick {
namespace workrooms {
namespace {

// The close-ups overlap, so each view sets from the flags whatever it shows of the two rooms.
Step furnishings() {
    // Items 1, 3 and 6 are behind no lock and are picked up through offer() in `3table`, `lense`
    // and `mobile`. Items 4, 5, 8 and 9 each depend on the `open` flag of their compartment.
    return {displayIfThere(1),
            displayIfThere(3),
            displayIfThere(6),
            compartment("bx", open(1), {4}),
            compartment("cx", open(2), {5}),
            compartment("tt", open(5), {8}),
            compartment("rp", open(6), {9}),
            ifThere("place5", stateDisplayClip(use(5), 2)),
            ifThere("dd", stateDisplayClip(use(9), 2)),
            ifThere("buty", computerState()),
            ifThere("pp", printerState()),
            ifThere("toy", robotState())};
}

// Closing a panel lifts the blocker, so the player can walk away from the running program. It has then
// finished by their return.
Step computerView() {
    // gap(4) is also the gate of puzs3() and puzs4(), so leaving before the program reaches its
    // frame 96 does not keep those locks shut.
    return {when(gap(67), set(gap(4))), linkUntil(use(5), "ccc", "cpu"), at("buty", computerControls())};
}

Step exitDoor() {
    return {useTargetClip(1, 3), timedAnimationClip(2, 6, 100ms), onFrame(6, endBehindBlocker())};
}

// In `cpu`, using item 5 sends `place5` to frame 2, which jumps back to `sys1` after 100ms. By
// then use(5) is set, so `ccc` no longer leads here and computerState() shows the valve in place.
std::vector<View> drawingLoft() {
    const std::vector<std::string> bg1array{"lense", "sys1", "printer", "door"};
    return {
        {"bg1", "", {hitAreas("hit", bg1array), link("next_btn", "bg2", Event::Press)}},
        {"lense", "bg1", offer(3)},
        {"sys1", "bg1", computerView()},
        {"cpu",
         "sys1",
         {when(use(5), hide("hitstobj2"), target(2)), at("place5", onFrame(2, after(100ms, jump("sys1"))))}},
        {"printer", "bg1", link("ccc", "sys2")},
        {"sys2", "printer", {linkUntil(open(4), "hhh", "zoom"), at("pp", printerControls())}},
        {"zoom", "sys2", when(open(4), jump("sys2"), at("puzs4", puzs4()))},
        {"door", "bg1", link("ccc", "dzoom")},
        {"dzoom", "door", at("place9.dd", exitDoor())},
    };
}

// The doors of `table13` open in a fixed order. The left one, open(5), yields item 8, the gate of
// puzs7(); that sets open(7) and wakes the robot, whose screen sets gap(20), the gate of puzs6().
// Only then does the right door yield item 9 for the exit.
std::vector<View> machineShop() {
    const std::vector<std::string> bg2array{"box", "table", "mobile", "3table", "desk", "table13", "pens"};
    return {
        {"bg2", "", {hitAreas("hitj", bg2array), link("prev_btn", "bg1", Event::Press)}},
        {"box", "bg2", {linkUntil(open(1), "ccc", "bcode"), at("bx", pickupClip(2, {4}))}},
        {"bcode", "box", at("puzs1", puzs1())},
        {"table", "bg2", {linkUntil(open(2), "ccc", "ccode"), at("cx", pickupClip(2, {5}))}},
        {"ccode", "table", at("ikNode_1", puzs2())},
        {"mobile", "bg2", offer(6, Event::Click)},
        {"3table", "bg2", offer(1)},
        {"pens", "bg2", {}},
        {"desk", "bg2", link("ccc", "sys3")},
        {"sys3", "desk", {linkUntil(open(7), "hhh1", "zoom1"), at("toy", robotControls())}},
        {"zoom1", "sys3", when(open(7), jump("sys3"), at("puzs7", puzs7()))},
        {"zoom2", "sys3", {}},
        {"table13",
         "bg2",
         {linkUntil(open(5), "jag", "tcode1"), linkUntil(open(6), "ccc", "tcode2"),
          at("tt", pickupClip(2, {8})), at("rp", pickupClip(2, {9}))}},
        {"tcode1", "table13", at("puzs5", puzs5())},
        {"tcode2", "table13", at("puzs6", puzs6())},
    };
}

// The rooms link to each other by view name, `next_btn` to bg2 and `prev_btn` to bg1, so both must
// be in the one list.
std::vector<View> views() {
    std::vector<View> all = drawingLoft();
    for (const View& view : machineShop()) all.push_back(view);
    return all;
}

std::vector<Panel> panels() {
    const Step egg = {unfolds(1, "zs1"), pickupClip(2, {2})};
    // The lens starts the run from frame 2 to 5. There `www` sets open(21) and shows frame 6; the
    // panel's last step sends the watch back to 5, where `www` works again.
    const Step watch = {useTargetClip(1, 1), timedAnimationClip(2, 5, 100ms), iconStateSwitch(2, {{5, 5}}),
                        onFrame(5, onClick("www", {set(open(21)), send("", 6)}))};
    const Step phone = {opener("ccc", 2, use(7)), onFrame(2, at("puzs3", puzs3())),
                        iconStateSwitch(6, {{3, 3}})};
    // If the phone is put away within the 300ms after its code is solved, open(3) is not yet set
    // and it goes to frame 1. The level then sets the flag and sends it to 3 itself.
    const Step phoneAway = when(open(3), {send("obj6", 3), iconFrame(6, 2)}, send("obj6", 1));
    // The pages run 1, 2, 3, 4 and then back to 2, so page 1 is not turned to again.
    const Step album = {turnsTo(1, "map", 2), turnsTo(2, "abc", 3), turnsTo(3, "ccc2", 4),
                        turnsTo(4, "ccc3", 2), iconStateSwitch(8, {{2, 3}, {3, 4}, {4, 1}})};
    return {
        panel(1, 1, at("obj1", egg), putAwayOnceEmpty(1, 2, Flag{"a2"})),
        panel(2, 2, at("obj2", watch), when(open(21), send("obj2", 5))),
        panel(4, 4),  // the pipe plan
        panel(6, 6, at("obj6", phone), phoneAway),
        panel(7, 7),  // the printout
        panel(8, 8, at("obj8", album)),
    };
}

}  // namespace
}  // namespace workrooms

// Removal numbers match the locks: puzs5() sets open(5) and calls freefun(5), the entry for item
// 7. There is no 3 or 6 because puzs3() and puzs6() call no freefun(). The `fr` guards are
// numbered separately and differ for each entry.
LevelPlan level6() {
    return {
        .number = 6,
        .style = twoRoomStyle(),
        .views = workrooms::views(),
        .furnishings = workrooms::furnishings(),
        // The lens goes on the watch, the valve into the computer and the cog on the door.
        .rules = {{.item = 3, .target = 1, .sets = use(1), .effect = send("panel2.obj2", 2)},
                  {.item = 5, .target = 2, .sets = use(5), .effect = send("place5", 2)},
                  {.item = 9, .target = 3, .sets = use(9), .effect = send("place9.dd", 2)}},
        .removals = {{.number = 1, .item = 2, .guard = fr(7), .needs = open(1)},
                     {.number = 2, .item = 4, .guard = fr(3), .needs = open(2)},
                     {.number = 4, .item = 6, .guard = fr(5), .needs = open(4)},
                     {.number = 5, .item = 7, .guard = fr(4), .needs = open(5)},
                     {.number = 7, .item = 8, .guard = fr(2), .needs = open(7)}},
        .panels = workrooms::panels(),
    };
}

}  // namespace plumwick
