/*
 * Describes the views of level 1, each with its name, its parent and a step that wires its clips.
 * The walls "s1" and "s2" have no parent and link to the close-ups, which name a wall as theirs.
 * Using an item sends a clip to a new frame, and the frame handlers wired here carry on from
 * there, by playing an animation, offering a pickup or jumping on.
 */
#include "levels/level1/views.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level1/flags.h"
#include "levels/level1/puzzles.h"

namespace plumwick::flat {
namespace {

Step way(const std::string& button, const std::string& view) { return link(button, view, Event::Press); }

// An item that keeps the back button away until it is taken, and so glints.
Step awaitedPickup(int frame, int item) {
    // For item 5 the glint is `sobj5_mc.glint`. The flag is tested on entering the frame, so a
    // taken item does not glint.
    return {pickupClip(frame, {item}),
            onFrame(frame, at(numbered("sobj", item) + "_mc.glint", when(!t(item), twinkles(1200ms))))};
}

// What lies in the tank and in the open drawer can be taken from here too.
Step livingWall() {
    // `hit4` and `hit5` both lead to "s13", so the repeated name is needed to keep the later
    // numbers right.
    return {hitAreas("hit", {"s14", "s9", "s10", "s13", "s13", "s3", "s16", "s6", "s4"}),
            way("forw_btn", "s2"),
            offer(1),
            offer(2),
            at("bgfish", pickupClip(2, {8, 10})),
            at("humd.hu", pickupClip(2, {12, 21}))};
}

Step bedroomWall() {
    // `hit11` skips "s17" once the trophy is in place, and `hit16` leads nowhere until h(1) is
    // set.
    return {way("hit10", "s15"), when(h(22), way("hit11", "s19"), way("hit11", "s17")), way("hit12", "s12"),
            way("hit13", "s8"), way("hit14", "s7"), way("hit15", "s11"), when(h(1), way("hit16", "s5")),
            way("hit17", "s18"), way("prev_btn", "s1"), offer(19), at("ndr_mc.bookf", pickupClip(2, {4})),
            // The press goes on to the air conditioner itself, which leads to its close-up.
            at("hit16", pickupClip(4, {13}))};
}

Step fishTank() {
    // The net's rule sends `fish_mc` to frame 2, which plays `fishnet_mc`. At its frame 20 this
    // step brings back the button and moves the tank to frame 3, where items 8 and 10 can be
    // taken.
    const Step fisfun = {showBack(), send("fish_mc", 3)};
    return {useTargetClip(1, 5), onFrame(2, at("fishnet_mc", {onFrame(20, fisfun), play("", 2)})),
            pickupClip(3, {8, 10})};
}

Step airConditioner() { return {useTargetClip(2, 8), timedAnimationClip(3, 4, 400ms), pickupClip(4, {13})}; }

Step topDrawer() { return {onFrame(1, onPress("", {set(open(1)), send("", 2)})), pickupClip(2, {4})}; }

// `link_mc` is the strip added at the start of the level, outside the door's own clip.
Step exitDoor() { return onFrame(2, {hide("gnd2"), hide("link_mc"), endWithoutControls()}); }

Step bedCupboard() {
    // Frame 2 only passes on to 3, where item 23 waits.
    const Step parcel = {useTargetClip(1, 12), onFrame(2, send("", 3)), awaitedPickup(3, 23)};
    return {target(14), target(15), onFrame(2, at("blue_mc", parcel))};
}

}  // namespace

// "s4" and "s17" name a view in expect because a jump inside a puzzle or frame handler leads
// there, not a link. "s19" hides the back button until item 16 is taken.
std::vector<View> views() {
    return {
        {"s1", "", livingWall()},
        {"s2", "", bedroomWall()},
        {"s3", "s1", at("db_mc", offer(3))},
        {"s4", "s1", {at("computer_mc", computer()), expect("s5")}},
        {"s5", "s2", at("ac_mc", airConditioner())},
        {"s6", "s1",
         at("pbed_mc", {useTargetClip(1, 1), timedAnimationClip(2, 4, 300ms), awaitedPickup(4, 5)})},
        {"s7", "s2", at("nodraw_mc", {chestLock(), pickupClip(2, {14})})},
        {"s8", "s2", at("draw_mc", topDrawer())},
        {"s9", "s1", at("shapedraw_mc", {target(2), target(3), target(4), pickupClip(2, {11, 9})})},
        {"s10", "s1", at("fish_mc", fishTank())},
        {"s11", "s2", {at("berow_mc", {pressLock(), pickupClip(2, {15})}), way("ddhit_mc", "s18")}},
        {"s12", "s2", at("bedsh_mc", bedCupboard())},
        {"s13", "s1", {exitKeypad(), target(13), at("fdoor_mc", exitDoor())}},
        {"s14", "s1", target(9)},
        {"s15", "s2", {when(h(20), hide("hitstobj7"), target(7)), at("dirf_mc", onFrame(2, tiledMap()))}},
        {"s16", "s1", at("ddraw_mc", {tankDrawerLock(), pickupClip(2, {12, 21})})},
        {"s17", "s2", {{target(10), at("awards_mc", onFrame(2, jump("s19")))}, expect("s19")}},
        {"s18", "s2", at("berw_mc.downdraw_mc", {useTargetClip(1, 11), awaitedPickup(2, 18)})},
        {"s19", "s2", {when(!t(16), hideBack()), at("box_mc", awaitedPickup(5, 16))}},
    };
}

}  // namespace plumwick::flat
