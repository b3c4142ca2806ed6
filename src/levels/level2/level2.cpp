/*
 * Builds level 2 as data: views, use rules, removals and panels that meet only through numbered
 * flags. A lock or a used item sets a flag, and the views, furnishings and later locks read it, so
 * a changed number has to change at both ends. The locks themselves are in puzzles.cpp and return
 * to these views by name. What a step animates once, `furnishings` sets again from the flags.
 */
#include "levels/level2/level2.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level2/puzzles.h"

namespace plumwick {
namespace office {
namespace {

// The printout runs once, at the printer or seen from the door.
Step printout() {
    // `puz5` sets open(9) and jumps to zoom5, where the clip starts at frame 3 and reaches 5 after
    // its timed run. Frame 5 sets open(11), which makes the start condition false, so a second
    // visit or the other view does not run it again. `furnishings` then holds the clip at 5.
    return at("pap", {timedAnimationClip(3, 5, 400ms), onFrame(5, set(open(11))),
                      stateDisplayClip(open(9) && !open(11), 3)});
}

Step furnishings() {
    // The last argument of a compartment is its open frame and must agree with the clip that gives
    // the item in `views`: "ac" has 6 here and timedRevealClip(6, ...) there, "keycup" and "cu4"
    // have 3. Those without one pair with pickupClip(2, ...).
    return {displayIfThere(2),
            displayIfThere(14),
            compartment("opb", open(1), {9}),            // the signals box
            compartment("cu1", open(2) && !th(6), {6}),  // it shuts again once emptied
            compartment("keycup", use(6), {3}, 3),
            compartment("cu4", use(2), {12}, 3),    // the safe
            compartment("cuo", open(5), {10, 11}),  // the sideboard
            compartment("tab", open(4), {5}),       // the table's drawer
            compartment("ac", use(5), {8}, 6),
            compartment("swipe", open(7), {7}),  // the lock box's front
            ifThere("swipe", onFrame(2, hide("swp_txt"))),
            compartment("pukl", open(6), {4}),  // the tiles, and their far copies
            compartment("pukle", open(6), {4}),
            compartment("bgj", open(6), {}),
            ifThere("cpu", stateDisplayClip(open(8) && !use(4), 2)),
            ifThere("tv", stateDisplayClip(use(4), 2)),
            ifThere("printer", stateDisplayClip(use(3), 2)),
            ifThere("pain", stateDisplayClip(use(7), 2)),  // the printer's route is a clue, so it stays
            ifThere("pap", stateDisplayClip(open(11), 5)),
            ifThere("finalpass", stateDisplayClip(use(8), 3))};
}

Step mainView() {
    // These are exactly the views whose parent is bg1. zoom11, zoom13 and zoom14 are left out
    // because they are reached from zoom5, zoom12 and zoom10.
    const std::vector<std::string> bg1array{"zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",
                                            "zoom6",  "zoom7",  "zoom8",  "zoom9",  "zoom10",
                                            "zoom12", "zoom15", "zoom16", "zoom17", "zoom18"};
    return {hitAreas("hit", bg1array), at("pukle", pickupClip(2, {4}))};
}

Step cabinet() {
    // The rule for item 8 hides hitstobj6 at the moment of use; this does the same on later
    // visits, and offers target 6 only while use(6) is unset.
    return {when(use(6), hide("hitstobj6"), target(6)),
            at("cu1", {opener("opb1", 2, open(2)), pickupClip(2, {6})}),
            at("keycup", timedRevealClip(3, 400ms, {3}))};
}

Step discDrive() {
    // Item 7 on target 4 sends this clip to frame 3, which runs on to 4 after 400ms, and only
    // frame 4 turns the screen on. The screen's furnishing reads use(4), so a return visit needs
    // no replay.
    return {opener("cdopen", 2, open(8)), useTargetClip(2, 4), timedAnimationClip(3, 4, 400ms),
            onFrame(4, send("tv", 2))};
}

std::vector<View> views() {
    // The second string is the view's parent. Locks jump by name, `puz1` to zoom12, `puz2` to
    // zoom10, `puz5` to zoom5 and `finalpass` to zoom17, so renaming a view means changing
    // puzzles.cpp too. zoom16 lists zoom17 in `expect` because its lock jumps there and not to its
    // parent bg1.
    return {
        {"bg1", "", mainView()},
        {"zoom1", "bg1", offer(2)},
        {"zoom2", "bg1", cabinet()},
        {"zoom3", "bg1", at("pukl", {puz3(), pickupClip(2, {4})})},
        {"zoom4",
         "bg1",
         {when(use(2), hide("hitstobj2"), target(2)), at("cu4", timedRevealClip(3, 400ms, {12}))}},
        {"zoom5", "bg1",
         at("printer",
            {useTargetClip(1, 3), viewJumpClip(2, "zs", "zoom11"), useTargetClip(2, 7), printout()})},
        {"zoom6", "bg1", at("opb", {opener("", 2, open(1)), pickupClip(2, {9})})},
        {"zoom7", "bg1", set(cl(1))},
        {"zoom8", "bg1", {at("lockbox", puz4()), at("swipe", pickupClip(2, {7}))}},
        {"zoom9", "bg1", at("cpu", discDrive())},
        {"zoom10", "bg1", {linkUntil(open(5), "zss1", "zoom14"), at("cuo", pickupClip(2, {11, 10}))}},
        {"zoom11", "zoom5", at("puz5", puz5())},
        {"zoom12", "bg1", {linkUntil(open(4), "zss2", "zoom13"), at("tab", pickupClip(2, {5}))}},
        {"zoom13", "zoom12", at("puz1", puz1())},
        {"zoom14", "zoom10", at("puz2", puz2())},
        {"zoom15", "bg1", at("ac", {useTargetClip(1, 5), timedRevealClip(6, 300ms, {8})})},
        {"zoom16", "bg1", {at("finalpass", finalpass()), expect("zoom17")}},
        {"zoom17",
         "bg1",
         {at("fdoor", {onFrame(2, endWithoutControls()), stateDisplayClip(open(14), 2)}), printout()}},
        {"zoom18", "bg1", offer(14)},
    };
}

std::vector<UseRule> rules() {
    // Targets are matched by number with those offered in the views and panels. The items form a
    // chain: the drawer's item 5 opens "ac" for item 8, which opens "keycup" for item 3, whose
    // use(7) is half of the gate of `puz5`.
    return {
        {.item = 2, .target = 1, .sets = use(1), .effect = send("panel3_mc.calcu", 2)},
        {.item = 4, .target = 2, .sets = use(2), .effect = {hide("hitstobj2"), send("cu4", 2)}},
        {.item = 11, .target = 3, .sets = use(3), .effect = send("printer", 2)},
        {.item = 7, .target = 4, .sets = use(4), .effect = send("cpu", 3)},
        {.item = 5, .target = 5, .sets = use(5), .effect = send("ac", 2)},
        {.item = 8, .target = 6, .sets = use(6), .effect = {hide("hitstobj6"), send("keycup", 2)}},
        {.item = 3, .target = 7, .sets = use(7), .effect = send("pain", 2)},
        {.item = 12, .target = 8, .sets = use(8), .effect = {send("finalpass", 2), interAd()}},
    };
}

std::vector<Panel> panels() {
    // Panels also feed the locks: opening item 10 sets open(3) for `puz1`, and showing items 9 and
    // 15 sets cl(2) for `puz4` and cl(10) for `puz3`. Target 1 lies inside panel 3, so the rule
    // for item 2 addresses "panel3_mc.calcu" and depends on that panel number.
    return {
        panelMc(9, 1, {}, set(cl(2))),
        panelMc(10, 2, at("bookm", opener("", 2, open(3))), when(open(3), iconFrame(10, 2))),
        panelMc(6, 3, {target(1), at("calcu", timedAnimationClip(2, 3, 400ms))},
                when(use(1), iconFrame(6, 3))),
        panelMc(14, 4, at("bookme", {opener("", 2, open(17)), pickupClip(2, {15})}),
                when(open(17), iconFrame(14, 3))),
        panelMc(15, 5, {}, set(cl(10))),
    };
}

}  // namespace
}  // namespace office

LevelPlan level2() {
    // A clue leaves only after the lock that needs it is solved: item 9 waits for open(7) from
    // `puz4`, 6 for open(9) from `puz5`, 10 for open(4) from `puz1` and 15 for open(6) from
    // `puz3`. An earlier removal could leave a lock without its clue.
    return {
        .number = 2,
        .views = office::views(),
        .furnishings = office::furnishings(),
        .rules = office::rules(),
        .removals = {{.number = 1, .item = 9, .guard = fr(1), .needs = open(7)},
                     {.number = 2, .item = 6, .guard = fr(2), .needs = open(9)},
                     {.number = 3, .item = 10, .guard = fr(3), .needs = open(4)},
                     {.number = 4, .item = 15, .guard = fr(6), .needs = open(6)}},
        .panels = office::panels(),
        .onPickup = {{15, {set(fr(5)), spend(14)}}},  // the emptied book is put away
    };
}

}  // namespace plumwick
