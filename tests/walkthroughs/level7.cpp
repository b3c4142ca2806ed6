/*
 * Plays level 7 in six steps, in which items found early serve later ones: item 1 from
 * dressTheSnowmen is examined in lightTheModel, item 5 waits until callTheTeams, and item 2 is
 * used in mendThePicture before the tiles are swapped. A lock whose flag is set is skipped, while
 * the item behind it is still fetched.
 */
#include <numeric>

#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void dressTheSnowmen(Player& p) {
    if (!p.has(open(1))) {
        p.go({"hit4", "ccc", "ccc1", "ccc4"});
        p.go({"hit1", "fff"});
        p.dial({"s", 4}, {3, 2, 1, 4});
    }
    p.go({"hit1"});
    p.take(1);
    p.take(5);
}

void lightTheModel(Player& p) {
    if (!p.has(open(2))) {
        p.examine(1, {"zs1"});
        p.go({"hit6", "saw"});
        p.dial({"s", 6}, {2, 1, 1, 2, 1, 2});
    }
    p.go({"hit6"});
    p.take(2);
}

void mendThePicture(Player& p) {
    if (!p.has(open(3))) {
        p.go({"next_btn", "hitj3", "der"});
        if (p.holds(2)) p.useOn(2, 1);
        // Filled with 1 to 16, so tile n must end up showing frame n. A board that starts 2, 1, 3,
        // 4 and so on needs one swap.
        std::vector<int> inOrder(16);
        std::iota(inOrder.begin(), inOrder.end(), 1);
        p.swapInto({"s", 16}, inOrder);
    }
    p.go({"next_btn", "hitj3"});
    p.take(3);
}

void followTheTurtle(Player& p) {
    if (!p.has(open(4))) {
        p.go({"hit3", "cft"});
        p.tapIfThere({"burr", "bbb"});
        if (p.holds(3)) p.useOn(3, 2);
        // go returns home first, so the way has to start again from hit3.
        p.go({"hit3", "cft", "swq", "jjj"});
        p.go({"hit2", "tyu"});
        p.dial({"s", 8}, {2, 3, 5, 8, 1, 7, 6, 4});
    }
    p.go({"hit2"});
    p.take(4);
}

void callTheTeams(Player& p) {
    if (!p.has(open(5))) {
        p.examine(4, {"mp"});
        p.examine(5, {"vvv"});
        p.go({"next_btn", "hitj1", "tre"});
        for (int cell = 1; cell <= 25; ++cell) p.tap(numbered("s", cell));
        p.wait(300ms);
    }
    p.go({"next_btn", "hitj1"});
    p.take(6);
}

void leave(Player& p) {
    p.go({"next_btn", "hitj2", "uio"});
    if (p.holds(6)) p.useOn(6, 3);
}

}  // namespace

template <>
void walkthrough<7>(Player& player) {
    for (const auto part :
         {dressTheSnowmen, lightTheModel, mendThePicture, followTheTurtle, callTheTeams, leave})
        part(player);
}

}  // namespace plumwick
