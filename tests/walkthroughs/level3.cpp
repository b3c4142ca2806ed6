/*
 * Plays level 3, where besides codes and dials there are a clock to set, a pattern to draw and a
 * path of studs to tap. Each part guards its puzzle with the flag of the lock it opens and
 * collects the prize outside that guard. Items 5 and 7, won early, are used only in later parts.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void setTheClock(Player& p) {
    p.go({"hit2", "opb"});
    p.take(4);
    p.take(5);
    if (!p.has(open(3))) {
        p.examine(4);
        p.go({"hit3"});
        p.setClock();
    }
    p.go({"hit3"});
    p.take(9);
}

void lightTheLamp(Player& p) {
    p.go({"hit4"});
    if (p.holds(9)) p.useOn(9, 1);
    p.tapIfThere({"pr"});
    if (!p.has(open(5))) {
        p.go({"hit5", "zs5"});
        p.dial({"n", 4}, {6, 2, 2, 6});
    }
    p.go({"hit5"});
    p.take(7);
}

void mendTheFuses(Player& p) {
    p.go({"hit7"});
    p.take(2);
    if (!p.has(open(6))) {
        p.examine(2);
        p.go({"hit8", "zs6"});
        p.dial({"s", 4}, {2, 4, 7, 6});
    }
    p.go({"hit8"});
    p.take(6);
    // Item 6 is taken before this return, and the rest of the part serves lock 8 alone.
    if (p.has(open(8))) return;
    p.go({"hit1", "zss2"});
    p.go({"hit9"});
    if (p.holds(6)) p.useOn(6, 3);
    p.tap("df");
    p.dial({"fu", 6}, {1, 2, 3, 1, 3, 1}, Series{"eb", 6});
}

void unlockThePhone(Player& p) {
    if (!p.has(open(9))) {
        p.go({"hit8", "zs7"});
        p.dial({"m", 8}, {1, 4, 2, 3, 5, 8, 6, 7});
    }
    p.go({"hit8"});
    p.take(8);
    if (p.has(open(13))) return;
    p.examine(8, {"bookm"});
    // The panel must be open before the stroke is built, because the dots' centres are read from
    // where they stand on the stage. Item 5 comes from setTheClock.
    p.openPanel(5);
    std::vector<Point> stroke;
    // The order of the dots is the answer, and the drag runs through all eight as one stroke.
    for (const int dot : {1, 2, 4, 5, 3, 6, 8, 7})
        stroke.push_back(p.clip(numbered("sol7.b", dot)).stageBox().centre());
    p.drag(stroke);
}

void openTheSafe(Player& p) {
    p.go({});
    if (!p.has(open(10))) {
        p.go({"hit6", "puzzz.g25"});  // a stud off the path clears whatever was begun
        // Each stud's number differs from the one before by 1 or 5, so the order of the taps
        // matters as much as the choice.
        for (const int stud : {1, 2, 7, 12, 17, 18, 13, 8, 9, 14, 19, 20}) p.tap(numbered("puzzz.g", stud));
        p.wait(600ms);
    }
    p.take(3);
    p.go({"hit5"});
    if (p.holds(3)) p.useOn(3, 2);
    p.take(1);
}

void leave(Player& p) {
    // Item 7 has been held since the lamp was lit, and its book is read before the last code is
    // typed.
    p.examine(7, {"book"});
    p.go({"hit10"});
    if (p.holds(1)) p.useOn(1, 4);
    p.type("g", "clear_mc", "3058");
}

}  // namespace

template <>
void walkthrough<3>(Player& player) {
    for (const auto part : {setTheClock, lightTheLamp, mendTheFuses, unlockThePhone, openTheSafe, leave})
        part(player);
}

}  // namespace plumwick
