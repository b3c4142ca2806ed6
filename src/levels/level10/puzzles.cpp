#include "levels/level10/puzzles.h"

#include "clips/swap_tile_puzzle.h"
#include "clips/wheel_lock.h"

namespace plumwick::shop {
namespace {

constexpr int kPictures = 5;
constexpr int kDigits = 10;

Step wheels(int number, int frames, const std::vector<int>& answer, const Condition& gate,
            const Step& effect) {
    return at(numbered("qd", number), wheelLock({
                                          .controls = {"s", static_cast<int>(answer.size())},
                                          .frames = {frames},
                                          .answer = answer,
                                          .gate = gate,
                                          .success = solved(100ms, {set(open(number)), effect}),
                                      }));
}

Step tiles(int number, const std::vector<int>& answer, const Condition& gate, const Step& effect) {
    return at(numbered("qd", number), swapTilePuzzle({
                                          .tiles = {"s", 6},
                                          .answer = answer,
                                          .pickGlow = Glow{.blur = 7, .strength = 7, .quality = 7},
                                          .gate = gate,
                                          .success = solved(300ms, {set(open(number)), effect}),
                                      }));
}

}  // namespace

Step puzzles() {
    return {
        // The puppet cupboard, from the toy theatre's scenery.
        wheels(1, kPictures, {4, 2, 5, 3}, theatreSeen(), send("tab1", 2)),
        // The sea chest, from the ship in the bottle.
        wheels(2, kDigits, {2, 9, 8, 7}, bottleSeen(), send("tab3", 2)),
        // The black cat's safe, from the medal.
        wheels(3, kDigits, {8, 4, 6, 2}, th(14), {freefun(2), send("blacky", 2)}),
        // The collector's drawer, from the butterfly laid in its book.
        wheels(4, kDigits, {9, 3, 6, 8}, use(5), {freefun(3), send("tab2", 2)}),
        // The jack-in-the-box, from the till's ticket.
        wheels(5, kPictures, {3, 5, 2, 4}, th(18), {freefun(4), send("boxx", 2)}),
        // The carpet bag, from the lit magic lantern.
        wheels(6, kDigits, {2, 1, 6}, use(3), {freefun(5), send("bagg", 2)}),
        // The cup's plinth, from the finished board and the route on the cup.
        tiles(7, {5, 1, 4, 2, 6, 3}, boardFull(), send("rott", 2)),
        // The fan on the wall. Its effect is on another shelf, so a little lamp says where to look.
        tiles(8, {4, 6, 1, 3, 5, 2}, fanOpened(),
              {freefun(6), show("rott.cupk.cupk1.cupk2"), send("cuplamp", 2)}),
    };
}

}  // namespace plumwick::shop
