/*
 * Plays level 1 from start to end as a chain of parts, each leaving items or flags that later
 * parts use. Checks of flags and held items let a part skip what has been done already, so play
 * can also be taken up partway.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

// Some close-ups hide the back button until what they offer has been taken.
void finishCloseUp(Player& p) {
    // Comes first because the other parts move about with go, which needs a way out of the
    // close-up.
    p.tapIfThere(
        {"pbed_mc.sobj5_mc", "box_mc.sobj16_mc", "downdraw_mc.sobj18_mc", "blue_mc.sobj23_mc", "press_btn"});
}

void unlockComputer(Player& p) {
    // Only the way to the flag is guarded. The code below runs either way, so item 14 can still be
    // collected if play stopped after the unlocking.
    if (!p.has({"h1"})) {
        p.go({"hit6"});
        p.take(3);
        p.examine(3);
        p.go({"hit9"});
        p.type("g", "clear_mc", "4527");
        p.wait(1s);
        p.tap("press_btn");
    }
    p.go({"forw_btn", "hit14"});
    if (!p.has({"c2"})) p.dial({"r", 3, "_mc"}, {6, 3, 10});
    p.take(14);
}

void fillBoard(Player& p) {
    p.go({"hit8"});
    // Item 14 comes from the part before and goes in before item 5 is taken at the same place.
    if (p.holds(14)) p.useOn(14, 1);
    p.take(5);
    p.go({});
    p.take(1);
    if (p.holds(1)) p.examine(1, {"umb_mc", "pan2_mc.sobj7_mc"});
    p.go({"forw_btn", "hit13"});
    p.tapIfThere({"draw_mc"});
    p.take(4);
    p.go({"hit2"});
    // Shape 7 comes out of item 1's close-up, and 4 and 5 were taken above. Items 9 and 11 follow
    // once the holes are filled.
    for (const auto& [shape, hole] : {std::pair{7, 2}, {4, 3}, {5, 4}}) {
        if (p.holds(shape)) p.useOn(shape, hole);
    }
    p.take(9);
    p.take(11);
}

void followTheMap(Player& p) {
    p.go({"hit3"});
    if (p.holds(9)) p.useOn(9, 5);
    p.take(8);
    p.take(10);
    p.go({});
    p.take(2);
    if (p.holds(2)) {
        p.openPanel(2);
        // Item 8 goes into the open panel of item 2, which then yields 20 for the next place.
        if (p.holds(8)) p.useOn(8, 6);
        p.take(20);
    }
    p.go({"forw_btn", "hit10"});
    if (p.holds(20)) p.useOn(20, 7);
    if (!p.has({"c20"})) p.rotateTo({"p", 9});
    p.go({"hit7"});
    if (!p.has({"c21"})) p.dial({"d", 3, "_mc"}, {1, 4, 3});
    p.take(12);
    p.take(21);
}

void findTheCard(Player& p) {
    p.go({"forw_btn", "hit12"});
    for (const int knob : {12, 21}) {
        // The flag is asked again for each knob: the first goes to target 14, and once h12 is set
        // the other goes to 15.
        if (p.holds(knob)) p.useOn(knob, p.has({"h12"}) ? 15 : 14);
    }
    p.go({"forw_btn", "hit15"});
    if (!p.has({"c15"})) p.dial({"s", 3, "_mc"}, {4, 3, 2});
    p.take(15);
    p.go({"forw_btn", "hit12"});
    if (p.holds(15)) p.useOn(15, 12);
    p.take(23);
    if (p.holds(10)) p.examine(10);
    if (p.holds(23)) {
        p.openPanel(23);
        // Angles are written as a clip reports them, so a three-quarter turn is -90 and not 270.
        if (!p.has({"c17"})) p.rotateTo({"f", 4}, {180, -90, 180, -90});
        p.take(17);
    }
}

void openSuitcase(Player& p) {
    p.go({"forw_btn", "hit16"});
    // Item 11 was taken from the board. From here each item opens the way to the next: 13, then
    // 19, then 22 out of its panel.
    if (p.holds(11)) p.useOn(11, 8);
    p.take(13);
    p.go({"hit1"});
    if (p.holds(13)) p.useOn(13, 9);
    p.go({"forw_btn"});
    p.take(19);
    if (p.holds(19)) {
        p.openPanel(19);
        if (!p.has({"c19"})) p.dial({"suit_mc.r", 4, "_mc"}, {2, 10, 3, 3});
        p.take(22);
    }
}

void leave(Player& p) {
    p.go({"forw_btn", "hit11"});
    if (p.holds(22)) p.useOn(22, 10);
    p.take(16);
    p.go({"forw_btn", "hit15", "ddhit_mc"});
    if (p.holds(16)) p.useOn(16, 11);
    p.take(18);
    p.examine(18);
    p.go({"hit5"});
    // Item 17 was left over from findTheCard, so that part must have run before this one.
    if (p.holds(17)) p.useOn(17, 13);
    p.type("g", "clear_btn", "8159");
}

}  // namespace

template <>
void walkthrough<1>(Player& player) {
    // The order follows the items and must be kept.
    for (const auto part :
         {finishCloseUp, unlockComputer, fillBoard, followTheMap, findTheCard, openSuitcase, leave})
        part(player);
}

}  // namespace plumwick
