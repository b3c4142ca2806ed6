/*
 * Plays level 2 part by part, with each part fetching what the next one needs. Flags for opened
 * locks and used items guard the longer steps, while the taking of items mostly stands outside
 * those guards. A game that stopped between opening a lock and emptying it can therefore go on.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void openLockBox(Player& p) {
    if (!p.has(open(7))) {
        p.go({"hit6", "opb"});
        p.take(9);
        p.examine(9);
        p.go({"hit7"});
        p.go({"hit8"});
        p.type("g", "clear_mc", "937260");
    }
    p.go({"hit8"});
    p.take(7);
}

void openCupboard(Player& p) {
    if (!p.has(use(4))) {
        p.go({"hit9"});
        p.tapIfThere({"cdopen"});
        // No check that item 7 is held is needed: the part before took it, and the flag shows that
        // it has not been used yet.
        p.useOn(7, 4);
    }
    if (!p.has(open(5))) {
        p.go({"hit10", "zss1"});
        p.dial({"s", 4}, {2, 6, 3, 5});
    }
    p.go({"hit10"});
    p.take(10);
    p.take(11);
}

void followTheBook(Player& p) {
    if (!p.has(open(4))) {
        p.examine(10, {"bookm"});
        p.go({"hit11", "zss2"});
        p.dial({"v", 3}, {8, 6, 10});
    }
    p.go({"hit11"});
    p.take(5);
    p.go({"hit12"});
    // A chain of swaps: 5 is spent to reach 8, and 8 to reach 3, which is used in print.
    if (p.holds(5)) p.useOn(5, 5);
    p.take(8);
    p.go({"hit2"});
    if (p.holds(8)) p.useOn(8, 6);
    p.take(3);
    if (!p.took(6)) p.tapIfThere({"opb1", "thing6"});
}

void print(Player& p) {
    p.go({"hit1"});
    p.take(2);
    if (p.holds(2)) {
        // Item 6 must be in hand by now, which is why followTheBook ends by taking it.
        p.openPanel(6);
        p.useOn(2, 1);
    }
    p.go({"hit5"});
    if (p.holds(11)) p.useOn(11, 3);
    if (p.holds(3)) p.useOn(3, 7);
    p.tap("zs");
    p.type("f", "cl_mc", "86102539");
}

void setTiles(Player& p) {
    p.go({"hit15"});
    p.take(14);
    if (p.holds(14)) p.examine(14, {"bookme", "thing15"});
    // Item 15 comes out of item 14's close-up, so it is asked for only after that.
    if (p.holds(15)) {
        p.examine(15);
        p.go({"hit3"});
        // One number for each of the sixteen tiles, in the order of their names.
        p.dial({"q", 16}, {5, 5, 4, 1, 5, 4, 1, 1, 4, 5, 4, 1, 2, 4, 2, 4});
    }
    p.go({"hit3"});
    p.take(4);
}

void leave(Player& p) {
    p.go({"hit4"});
    if (p.holds(4)) p.useOn(4, 2);
    p.take(12);
    p.go({"hit13"});
    if (p.holds(12)) p.useOn(12, 8);
    p.type("q", "cl_mc1", "375164");
}

}  // namespace

template <>
void walkthrough<2>(Player& player) {
    for (const auto part : {openLockBox, openCupboard, followTheBook, print, setTiles, leave}) part(player);
}

}  // namespace plumwick
