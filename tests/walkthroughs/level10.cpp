/*
 * Plays level 10 through a few helpers that each do one kind of step and return at once if it is
 * already done. The parts then read as plain lists of places, items and answers, and can be run
 * again from a half-finished game. Items won in one part are spent in later ones, so the parts
 * keep their order.
 */
#include "walkthroughs/walkthroughs.h"

namespace plumwick {
namespace {

void visit(Player& p, int spot) { p.go({numbered("hit", spot)}); }

void fetch(Player& p, int spot, int item) {
    // Asks whether the item was ever taken, not whether it is held, so an item already spent is
    // not looked for again.
    if (p.took(item)) return;
    visit(p, spot);
    p.take(item);
}

void bring(Player& p, int spot, int item, int target) {
    // An item not in hand is taken as used or not yet won, and the walk to the place is saved.
    if (!p.holds(item)) return;
    visit(p, spot);
    p.useOn(item, target);
}

void dial(Player& p, int spot, int lock, const std::vector<int>& answer) {
    if (p.has(open(lock))) return;
    visit(p, spot);
    // The number of dials comes from the answer: lock 1 with four numbers gives the prefix qd1.s
    // and a count of 4.
    p.dial({numbered("qd", lock) + ".s", static_cast<int>(answer.size())}, answer);
    p.wait(600ms);
}

void arrange(Player& p, int spot, int lock, const std::vector<int>& answer) {
    if (p.has(open(lock))) return;
    visit(p, spot);
    p.swapInto({numbered("qd", lock) + ".s", 6}, answer);
}

void complete(Player& p, int item, const std::string& button, int part, int target) {
    if (!p.holds(part)) return;
    // The part is used inside the item's own panel, which is closed again so that the next step
    // starts from the room.
    p.openPanel(item);
    p.tapIfThere({button});
    p.useOn(part, target);
    p.closePanel();
}

void workTheTill(Player& p) {
    visit(p, 2);
    dial(p, 1, 1, {4, 2, 5, 3});
    fetch(p, 1, 1);
    // The close-up of item 1 yields item 2, whose own close-up yields item 3, so these two lines
    // cannot change places.
    if (p.holds(1)) p.examine(1, {"kkk", "thing2"});
    if (p.holds(2)) p.examine(2, {"kkk1", "thing3"});
    bring(p, 3, 3, 1);
    fetch(p, 3, 17);
    bring(p, 11, 17, 2);
    fetch(p, 11, 18);
}

void openTheDrawer(Player& p) {
    dial(p, 8, 5, {3, 5, 2, 4});
    fetch(p, 8, 19);
    fetch(p, 18, 20);
    complete(p, 20, "kkk5", 19, 3);
    dial(p, 10, 6, {2, 1, 6});
    fetch(p, 10, 15);
    fetch(p, 19, 16);
    complete(p, 16, "kkk6", 15, 5);
    dial(p, 15, 4, {9, 3, 6, 8});
    // The four pendants are used on the board in the next part.
    for (const int pendant : {4, 5, 6, 7}) fetch(p, 15, pendant);
}

void fillTheBoard(Player& p) {
    for (const auto& [spot, item] : {std::pair{4, 10}, {6, 11}, {7, 12}, {20, 13}}) fetch(p, spot, item);
    int target = 6;
    // The target goes up even when bring returns early, so each item keeps its own: 13 goes to 6,
    // 12 to 7, and so on up to 7 on 13.
    for (const int item : {13, 12, 10, 11, 5, 6, 4, 7}) bring(p, 12, item, target++);
}

void uncoverTheRoute(Player& p) {
    visit(p, 14);
    dial(p, 5, 2, {2, 9, 8, 7});
    fetch(p, 5, 9);
    if (p.holds(9)) p.examine(9, {"kkk2"});
    arrange(p, 9, 8, {4, 6, 1, 3, 5, 2});
}

void leave(Player& p) {
    arrange(p, 16, 7, {5, 1, 4, 2, 6, 3});
    fetch(p, 16, 14);
    dial(p, 17, 3, {8, 4, 6, 2});
    fetch(p, 17, 21);
    bring(p, 13, 21, 4);
}

}  // namespace

template <>
void walkthrough<10>(Player& player) {
    for (const auto part : {workTheTill, openTheDrawer, fillTheBoard, uncoverTheRoute, leave}) part(player);
}

}  // namespace plumwick
