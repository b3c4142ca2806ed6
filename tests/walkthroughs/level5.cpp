/*
 * Works through level 5 in eight steps that pass items along: item 6 is taken in findPadAndPencil
 * and used in wireFuseBoard, item 4 goes from warmLetter to receiveFax, and item 12 from
 * openPuzzleBox is used in leave. Flags keep the steps from working a lock that is already open,
 * and holds keeps them from using an item that is not in hand.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void findPadAndPencil(Player& p) {
    if (!p.has(open(1))) {
        p.go({"hit1"});
        p.go({"hit2"});
        p.go({"hit3", "zss1"});
        p.dial({"h", 6}, {4, 2, 4, 4, 9, 16});
    }
    p.go({"hit3"});
    p.take(3);
    if (!p.has(open(2))) {
        p.go({"hit4"});
        p.take(9);
        p.examine(9, {"boog"});
        p.go({"hit5", "zss3"});
        p.dial({"c", 3}, {7, 8, 11});
    }
    p.go({"hit5"});
    p.take(6);
}

void wireFuseBoard(Player& p) {
    if (p.holds(6)) {
        p.openPanel(3);
        p.useOn(6, 5);
    }
    if (!p.has(open(3))) {
        p.go({"hit3", "zss2"});
        p.dial({"d", 3}, {4, 7, 6});
    }
    p.go({"hit3"});
    p.take(10);
    p.go({"hit8"});
    if (p.holds(10)) p.useOn(10, 1);
    if (!p.has(open(15))) p.rotateTo({"m", 35});
    p.take(2);
    p.examine(2);
}

void warmLetter(Player& p) {
    p.go({"hit15"});
    p.take(5);
    p.go({"hit10"});
    p.take(7);
    if (p.holds(7)) {
        p.openPanel(5);
        p.useOn(7, 4);
    }
    if (!p.has(open(4))) {
        p.go({"hit5", "zss4"});
        p.dial({"a", 4}, {4, 3, 19, 6});
    }
    p.go({"hit5"});
    p.take(4);
}

void receiveFax(Player& p) {
    p.go({"hit9"});
    if (p.holds(4)) p.useOn(4, 2);
    if (!p.has(open(5))) {
        p.go({"hit14", "zss6"});
        p.dial({"p", 4}, {11, 5, 5, 5});
    }
    p.go({"hit14"});
    p.take(1);
}

void sortBooks(Player& p) {
    if (!p.has(open(18))) {
        p.examine(1, {"bookm"});
        p.go({"hit7", "zs41"});
        // The answer goes by position: tile 1 must end up showing frame 5, tile 2 frame 4, and so
        // on.
        p.swapInto({"pp", 8}, {5, 4, 1, 2, 8, 7, 3, 6});
    }
    if (!p.has(open(6))) {
        p.go({"hit12", "zss7"});
        p.dial({"s", 4}, {4, 7, 10, 3});
    }
    p.go({"hit12"});
    p.take(8);
}

void openSafe(Player& p) {
    p.go({"hit11"});
    if (p.holds(8)) p.useOn(8, 3);
    p.go({"hit6"});
    if (!p.has(open(10))) p.type("n", "clr", "2485");
    p.take(11);
}

void openPuzzleBox(Player& p) {
    // openPanel goes through select, which throws for an item missing from the bar, so the step
    // ends here when item 11 is not held.
    if (!p.holds(11)) return;
    p.openPanel(11);
    // A button whose frame is no longer 1 counts as pressed and is passed over. If the first tap
    // moves it off 1, the second is not made.
    for (const int number : {1, 3, 7, 5, 13, 14, 2, 4, 12, 9, 10, 6, 8, 16, 15, 11}) {
        const std::string button = numbered("b", number);
        // The first button may need a second press, if its first one ended an earlier try.
        for (int tries = 0; tries < 2 && p.frame(button) == 1; ++tries) p.tap(button);
    }
    p.take(12);
}

void leave(Player& p) {
    p.go({"hit13", "zs5"});
    if (p.holds(12)) p.useOn(12, 6);
    p.type("n", "clr", "8264");
}

}  // namespace

template <>
void walkthrough<5>(Player& player) {
    for (const auto part :
         {findPadAndPencil, wireFuseBoard, warmLetter, receiveFax, sortBooks, openSafe, openPuzzleBox, leave})
        part(player);
}

}  // namespace plumwick
