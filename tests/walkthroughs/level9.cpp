/*
 * Plays level 9 in seven steps that depend on each other's finds: item 1 from openSeedBox is
 * examined in openTrunk, item 6 from windUpShutter is used in layTiles, and item 7 from
 * uncorkMatches is used in leave, just before item 9 is taken there.
 */
#include <numeric>

#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void openSeedBox(Player& p) {
    if (!p.has(open(1))) {
        p.go({"hit1"});
        p.go({"hit2", "zss1"});
        p.dial({"s", 4}, {2, 10, 8, 5});
    }
    p.go({"hit2"});
    p.take(1);
}

void openTrunk(Player& p) {
    if (!p.has(open(2))) {
        p.examine(1, {"zs1", "zs1"});
        p.go({"hit3", "zss1"});
        p.dial({"s", 5}, {17, 21, 9, 3, 11});
    }
    p.go({"hit3"});
    p.take(2);
    if (p.holds(2)) p.examine(2, {"zs1", "thing5"});
}

void uncorkMatches(Player& p) {
    p.go({"hit4"});
    p.take(3);
    // Once item 7 is taken this step has no more need of item 3, so its panel is not opened again.
    if (p.took(7)) return;
    p.openPanel(3);
    if (p.holds(5)) p.useOn(5, 5);
    p.take(7);
}

void windUpShutter(Player& p) {
    if (!p.has(open(3))) {
        p.go({"hit5", "zss1"});
        // Tile 1 must show 2, tiles 2 to 4 show 3 and the rest 1. Equal pieces are
        // interchangeable, since swapInto compares frames only.
        p.swapInto({"s", 13}, {2, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    }
    p.go({"hit5"});
    p.take(8);
    p.go({"hit6"});
    if (p.holds(8)) p.useOn(8, 1);
    p.take(6);
}

void layTiles(Player& p) {
    if (!p.has(open(4))) {
        p.go({"hit7", "zss1"});
        if (p.holds(6)) p.useOn(6, 3);
        std::vector<int> picture(16);
        std::iota(picture.begin(), picture.end(), 1);
        p.swapInto({"s", 16}, picture);
    }
    p.go({"hit7"});
    p.take(4);
}

void openCabinet(Player& p) {
    if (!p.has(open(5))) {
        p.examine(4, {"zs1"});
        p.go({"hit8", "zss1"});
        p.dial({"s", 4}, {3, 6, 9, 4});
    }
    if (p.has(open(7))) return;
    p.go({"hit8", "zss1"});
    // Four rows of four and one of five make 21 taps, one for each tile, without reading any
    // frame.
    for (const Series& row : {Series{"s", 4}, {"l", 4}, {"d", 4}, {"w", 4}, {"k", 5}}) {
        for (int n = 1; n <= row.count; ++n) p.tap(numbered(row.prefix, n));
    }
    p.wait(300ms);
}

void leave(Player& p) {
    if (!p.has(open(6))) {
        p.go({"hit6", "zss1"});
        p.dial({"s", 4}, {6, 10, 5, 8});
    }
    p.go({"hit6"});
    if (p.holds(7)) p.useOn(7, 2);
    p.take(9);
    p.go({"hit9", "zss1"});
    p.useOn(9, 4);
}

}  // namespace

template <>
void walkthrough<9>(Player& player) {
    for (const auto part :
         {openSeedBox, openTrunk, uncorkMatches, windUpShutter, layTiles, openCabinet, leave})
        part(player);
}

}  // namespace plumwick
