/*
 * Plays level 8 in eight steps linked by items: item 12 from openCupboard is used in openLampBox,
 * item 3 from openCabinet is examined before the runs in openChest, and item 13 from unpackValve
 * is used in tuneReceiver. The list in walkthrough sets the order, not the definitions, so
 * openDrawer runs before tuneReceiver. winRun is the helper that openChest repeats for its lock.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void openCupboard(Player& p) {
    p.go({"hit1"});
    p.take(2);
    p.take(12);
    if (!p.has(open(1))) {
        p.examine(2, {"panel2.zs1"});
        p.go({"hit4", "cupboard.zss1"});
        p.dial({"s", 4}, {3, 7, 9, 8});
    }
    p.go({"hit4"});
    p.take(4);
}

void openLampBox(Player& p) {
    p.go({"hit5"});
    if (p.holds(12)) p.useOn(12, 2);
    p.take(5);
    if (p.holds(4)) p.examine(4, {"panel4.zs1"});
    if (!p.holds(5)) return;
    p.openPanel(5);
    p.tapIfThere({"panel5.zs1"});
    if (!p.has(open(7))) p.dial({"s", 5}, {1, 2, 1, 2, 2});
    p.take(6);
    p.closePanel();
}

void openCabinet(Player& p) {
    if (!p.has(open(2))) {
        p.examine(6, {"panel6.zs1", "panel6.zs1"});
        p.go({"hit6", "cabinet.zss1"});
        p.dial({"s", 7}, {16, 5, 14, 4, 9, 14, 7});
    }
    p.go({"hit6"});
    p.take(3);
    p.take(8);
}

void winRun(Player& p) {
    p.tap("btt");
    // Keyed by the frame each cell shows, so the loop below taps them in ascending order: frames
    // 3, 1, 4, 2 on s1 to s4 give s2, s4, s1, s3. The frames must differ, as a repeated one would
    // overwrite the earlier cell.
    std::map<int, std::string> cellOf;
    for (const char* cell : {"puz.s1", "puz.s2", "puz.s3", "puz.s4"}) cellOf[p.frame(cell)] = cell;
    p.wait(600ms);
    for (const auto& entry : cellOf) p.tap(entry.second);
    p.wait(400ms);
}

void openChest(Player& p) {
    if (!p.has(open(9))) {
        p.examine(3, {"panel3.zs1"});
        p.go({"hit7", "locker.zss1"});
        for (int run = 0; run < 3; ++run) winRun(p);
    }
    p.go({"hit7"});
    p.take(11);
    p.go({"hit8"});
    if (p.holds(11)) p.useOn(11, 3);
    p.take(7);
}

void unpackValve(Player& p) {
    p.go({"hit2"});
    p.take(1);
    if (p.holds(1)) p.examine(1, {"panel1.zs1", "thing9"});
    if (!p.holds(8)) return;
    p.openPanel(8);
    if (p.holds(9)) p.useOn(9, 5);
    p.take(13);
    p.closePanel();
}

void tuneReceiver(Player& p) {
    p.go({"hit3"});
    if (p.holds(13)) p.useOn(13, 1);
    if (!p.has(open(4))) {
        p.examine(7, {"panel7.zs1"});
        p.tap("lap.zss1");
        p.dial({"s", 4}, {6, 9, 2, 7});
    }
    p.tap("zss12");
}

void openDrawer(Player& p) {
    if (!p.has(open(11))) {
        p.go({"hit2"});
        // The button is listed twice to be tapped twice, and tapIfThere checks its reach again
        // before the second tap.
        p.tapIfThere({"mains.zs1", "mains.zs1"});
        p.wait(600ms);
    }
    if (!p.has(open(3))) {
        p.go({"hit9", "drawer.zss1"});
        p.dial({"s", 6}, {4, 2, 5, 2, 4, 6});
    }
    p.go({"hit9"});
    p.take(10);
}

void leave(Player& p) {
    p.go({"hit10", "zss1"});
    if (p.holds(10)) p.useOn(10, 4);
    p.type("q", "cl_mc1", "5194");
}

}  // namespace

template <>
void walkthrough<8>(Player& player) {
    for (const auto part :
         {openCupboard, openLampBox, openCabinet, openChest, unpackValve, openDrawer, tuneReceiver, leave}) {
        part(player);
    }
}

}  // namespace plumwick
