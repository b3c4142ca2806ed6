/*
 * Plays level 4 in five steps made of walks, pickups and locks done through the Player. The steps
 * hand items on, so their order matters: item 7 from openCabinet is examined in openSafe, and item
 * 1 from openSafe is used in leave. Flags and held items are checked before much of the work,
 * which lets a half-played level be resumed.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void restorePower(Player& p) {
    if (p.has(open(2))) return;
    if (!p.clip("dragcir").visible()) p.select(6);
    if (!p.has(open(1))) {
        p.go({"hit1"});
        p.go({"hit3", "zss1"});
        p.setClock();
    }
    p.go({"hit3", "zs8"});
    p.take(2);
    p.go({"hit2"});
    p.go({"hit4"});
    if (p.holds(2)) p.useOn(2, 1);
    p.tap("fg");
    p.dial({"t", 3}, {1, 2, 3});
}

void openCabinet(Player& p) {
    if (!p.has(open(4))) {
        p.go({"hit6"});
        p.go({"hit7", "zss2"});
        p.dial({"n", 4}, {3, 6, 7, 10});
    }
    if (!p.has(open(5))) {
        p.go({"hit5"});
        p.take(4);
        if (p.holds(4)) p.examine(4, {"booj", "thing3"});
        p.examine(3, {"booja"});
        p.go({"hit7", "zss3"});
        p.dial({"r", 3}, {2, 6, 7});
    }
    p.go({"hit7"});
    p.take(5);
    p.take(7);
}

void openSafe(Player& p) {
    if (!p.has(open(6))) {
        p.examine(7, {"bookm"});
        p.go({"hit8", "zss4"});
        p.type("q", "cl_mc1", "936");
    }
    p.go({"hit8"});
    p.take(1);
}

void lightSign(Player& p) {
    if (p.has(open(11))) return;
    p.go({"hit10", "zss6"});
    p.take(8);
    p.examine(8);
    // Lamps are numbered from 1 and the vector from 0, so lamp 10 sets lamps[9]. dial takes the
    // numbers as target frames: 1 for the fifteen lamps listed, 2 for the other thirty.
    std::vector<int> lamps(45, 2);
    for (const std::size_t off : {10U, 11U, 14U, 17U, 19U, 20U, 28U, 29U, 31U, 32U, 35U, 37U, 38U, 40U, 41U})
        lamps[off - 1] = 1;
    p.go({"hit9"});
    p.dial({"m", 45}, lamps);
}

void leave(Player& p) {
    if (p.holds(5)) p.examine(5, {"lid", "thing9"});
    p.examine(9);
    p.go({"hit9"});
    p.go({"hit11", "zss5"});
    if (p.holds(1)) p.useOn(1, 2);
    p.type("n", "cl_mc1", "7690");
}

}  // namespace

template <>
void walkthrough<4>(Player& player) {
    for (const auto part : {restorePower, openCabinet, openSafe, lightSign, leave}) part(player);
}

}  // namespace plumwick
