/*
 * Plays level 6 in eight steps chained by items: item 4 from openStrongbox is examined before the
 * lock in openCase, item 5 from there is used in runProgram, and item 8 from fetchAlbum is
 * examined before wakeRobot dials. In openCase, for one, a set flag skips the lock but not the
 * walk and the pickup, so a run that stopped between unlocking and taking can go on.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void openStrongbox(Player& p) {
    p.go({"next_btn", "hitj4"});
    p.take(1);
    if (p.holds(1)) p.examine(1, {"zs1", "thing2"});
    p.go({"hit1"});
    p.take(3);
    if (!p.has(open(1))) {
        // The panel stays open through useOn and tapIfThere. The go below begins with home, which
        // closes it before the walk to the lock.
        p.openPanel(2);
        if (p.holds(3)) p.useOn(3, 1);
        p.tapIfThere({"www"});
        p.go({"next_btn", "hitj1", "ccc"});
        p.dial({"s", 4}, {6, 7, 8, 6});
    }
    p.go({"next_btn", "hitj1"});
    p.take(4);
}

void openCase(Player& p) {
    if (!p.has(open(2))) {
        p.examine(4);
        p.go({"next_btn", "hitj2", "ccc"});
        p.dial({"s", 4}, {2, 4, 1, 3});
    }
    p.go({"next_btn", "hitj2"});
    p.take(5);
}

void runProgram(Player& p) {
    p.go({"hit2"});
    if (p.holds(5)) {
        p.tap("ccc");
        p.useOn(5, 2);
    }
    p.tapIfThere({"pres", "bll"});
    p.wait(3500ms);
}

void unlockPhone(Player& p) {
    p.go({"next_btn", "hitj3"});
    p.take(6);
    if (!p.holds(6) || p.has(open(3))) return;
    p.openPanel(6);
    p.tapIfThere({"obj6.ccc"});
    p.wait(300ms);
    p.dial({"s", 4}, {8, 9, 6, 9});
}

void print(Player& p) {
    if (!p.has(open(4))) {
        p.go({"hit3", "ccc", "hhh"});
        p.dial({"s", 4}, {6, 2, 3, 5});
    }
    p.go({"hit3", "ccc"});
    p.tapIfThere({"pop2", "prt"});
    p.take(7);
}

void fetchAlbum(Player& p) {
    if (!p.has(open(5))) {
        p.examine(7);
        p.go({"next_btn", "hitj6", "jag"});
        p.dial({"s", 4}, {4, 2, 5, 6});
    }
    p.go({"next_btn", "hitj6"});
    p.take(8);
}

void wakeRobot(Player& p) {
    if (!p.has(open(7))) {
        p.examine(8, {"map", "abc", "ccc2", "ccc3"});
        p.go({"next_btn", "hitj5", "ccc", "hhh1"});
        // Answers are target frames, so a wheel at 1 that must show 3 is tapped twice, and one
        // already right needs no tap.
        p.dial({"s", 12}, {3, 1, 1, 1, 3, 1, 1, 3, 3, 1, 2, 1});
    }
    p.go({"next_btn", "hitj5", "ccc"});
    p.tapIfThere({"scn"});
    p.wait(1500ms);
    p.tap("jjj");
}

void leave(Player& p) {
    if (!p.has(open(6))) {
        p.go({"next_btn", "hitj6", "ccc"});
        p.dial({"s", 4}, {6, 3, 8, 7});
    }
    p.go({"next_btn", "hitj6"});
    p.take(9);
    p.go({"hit4", "ccc"});
    if (p.holds(9)) p.useOn(9, 3);
}

}  // namespace

template <>
void walkthrough<6>(Player& player) {
    for (const auto part :
         {openStrongbox, openCase, runProgram, unlockPhone, print, fetchAlbum, wakeRobot, leave})
        part(player);
}

}  // namespace plumwick
