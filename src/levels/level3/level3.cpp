/*
 * Assembles level 3 from views, use rules, panels and removals, linked by flags. Solving a lock
 * from puzzles.cpp sets an open flag and usually jumps back to a view here; `furniture` then draws
 * the opened state, and the view's own steps let the item be taken. Items go on to set use flags
 * or to show the clue for another lock, up to the door that ends the level.
 */
#include "levels/level3/level3.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level3/furniture.h"
#include "levels/level3/puzzles.h"

namespace plumwick {
namespace parlour {
namespace {

Step mainView() {
    // Just the views whose parent is bg1; zoom2, zoom7, zoom11, zoom12 and zoom14 are entered from
    // another close-up.
    const std::vector<std::string> bg1array{"zoom1", "zoom3",  "zoom4",  "zoom5",  "zoom6", "zoom8",
                                            "zoom9", "zoom10", "zoom13", "zoom15", "zoom17"};
    // What lies in the open clock and the open safe can be taken from across the room.
    return {hitAreas("hit", bg1array), at("clock_mc", pickupClip(2, {9})), at("puzzze", pickupClip(2, {3}))};
}

// With its bulb in, the lamp waits for a pull on its chain `pr`.
Step lamp() { return {useTargetClip(1, 1), onFrame(2, onClick("pr", {send("", 3), set(open(4))}))}; }

Step upperDoors() {
    // The left door has a lock, so its link to zoom7 lasts until open(5). The right one takes item
    // 3 on target 2 and reveals item 1 at frame 3, the frame that `furniture` uses for cu2 once
    // use(2) is set.
    return {linkUntil(open(5), "zs5", "zoom7"), target(2), at("cu1", pickupClip(2, {7})),
            at("cu2", timedRevealClip(3, 400ms, {1}))};
}

Step lowerDoors() {
    // `sol4` and `sol5` jump back to zoom10 after setting open(6) and open(9), so the links are
    // gone by then and both doors can stand at frame 2, where the pickups work.
    return {linkUntil(open(6), "zs6", "zoom11"), linkUntil(open(9), "zs7", "zoom12"),
            at("cp1", pickupClip(2, {6})), at("cp2", pickupClip(2, {8}))};
}

Step fuseBox() {
    // The spanner sends the clip to 2, and it moves on to 3 after 400ms. The way to the fuses
    // exists only at frame 3 and closes with open(8).
    return {useTargetClip(1, 3), timedAnimationClip(2, 3, 400ms),
            onFrame(3, linkUntil(open(8), "df", "zoom14"))};
}

Step door() {
    // The exit keypad sets open(15) before it jumps here. Entering then hides the back control and
    // starts the door at frame 2; 400ms later frame 3 ends the level.
    return at("fdoor", {timedAnimationClip(2, 3, 400ms), onFrame(3, endWithoutControls()),
                        when(open(15), {hideBack(), send("", 2)})});
}

std::vector<View> views() {
    // `expect` appears where a lock jumps somewhere other than the parent: `sol3` leaves zoom14
    // for bg1, and the exit keypad leaves zoom15 for zoom17.
    return {
        {"bg1", "", mainView()},
        {"zoom1", "bg1", link("zss2", "zoom2")},  // the fireplace
        {"zoom2", "zoom1", set(cl(1))},           // the picture over it
        {"zoom3", "bg1", {offer(5), at("opb", {opener("", 2, open(1)), pickupClip(2, {4})})}},
        {"zoom4", "bg1", at("clock_mc", {sol1(), pickupClip(2, {9})})},
        {"zoom5", "bg1", at("light", lamp())},
        {"zoom6", "bg1", upperDoors()},
        {"zoom7", "zoom6", at("sol2", sol2())},
        {"zoom8", "bg1", at("puzzz", {sol6(), pickupClip(2, {3})})},
        {"zoom9", "bg1", at("mag", offer(2))},
        {"zoom10", "bg1", lowerDoors()},
        {"zoom11", "zoom10", at("sol4", sol4())},
        {"zoom12", "zoom10", at("sol5", sol5())},
        {"zoom13", "bg1", at("fusebox", fuseBox())},
        {"zoom14", "zoom13", {at("sol3", sol3()), expect("bg1")}},
        {"zoom15",
         "bg1",
         {target(4), at("swipe", {timedAnimationClip(2, 3, 400ms), onFrame(3, exitKeypad())}),
          expect("zoom17")}},
        {"zoom17", "bg1", door()},
    };
}

std::vector<UseRule> rules() {
    // The chain runs through the locks: `sol4` frees the spanner, which gives access to the fuses,
    // whose open(8) the cog needs. The key from the wall safe opens the door that holds the cog.
    return {
        {.item = 9, .target = 1, .sets = use(1), .effect = send("light", 2)},    // the bulb
        {.item = 3, .target = 2, .sets = use(2), .effect = send("cu2", 2)},      // the key
        {.item = 6, .target = 3, .sets = use(3), .effect = send("fusebox", 2)},  // the spanner
        // The cog winds the shutter off the keypad, if there is current to turn it.
        {.item = 1, .target = 4, .sets = use(4), .effect = send("swipe", 2), .needs = open(8)},
    };
}

std::vector<Panel> panels() {
    // Showing the magazine sets cl(3) for `sol4`, the watch cl(4) for `sol1` and the diary cl(6)
    // for `sol7`. The ledger must be opened, since the exit keypad waits for open(11).
    return {
        panelMc(2, 1, {}, set(cl(3))),  // the magazine
        panelMc(4, 2, {}, set(cl(4))),  // the pocket watch
                                        // The ledger and the diary.
        panelMc(7, 3, at("book", opener("", 2, open(11))), when(open(11), iconFrame(7, 2))),
        panelMc(8, 4, at("bookm", opener("", 2, open(12))), {set(cl(6)), when(open(12), iconFrame(8, 2))}),
        panelMc(5, 5, at("mobile.sol7", sol7()), when(open(13), iconFrame(5, 2))),
    };
}

// Guard flags for this level's removals, pan1 to pan5, one for each entry.
Flag pan(int n) { return {numbered("pan", n)}; }

}  // namespace
}  // namespace parlour

LevelPlan level3() {
    using parlour::pan;
    // Each removal waits for the lock that its item helps to solve; the phone, for instance, stays
    // until `sol6` sets open(10), because the safe's path is shown on it. Picking the phone up
    // hides its shadow at once, and `furniture` hides it on later views through th(5).
    return {
        .number = 3,
        .style = {.paging = pagingByFours()},
        .views = parlour::views(),
        .furnishings = parlour::furniture(),
        .rules = parlour::rules(),
        .removals = {{.number = 1, .item = 4, .guard = pan(1), .needs = open(3)},
                     {.number = 2, .item = 5, .guard = pan(2), .needs = open(10)},
                     {.number = 3, .item = 2, .guard = pan(3), .needs = open(6)},
                     {.number = 4, .item = 8, .guard = pan(4), .needs = open(13)},
                     {.number = 5, .item = 7, .guard = pan(5), .needs = open(15)}},
        .panels = parlour::panels(),
        .onPickup = {{5, {set(open(2)), hide("sh")}}},  // the phone's shadow goes with it
    };
}

}  // namespace plumwick
