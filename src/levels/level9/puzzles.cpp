#include "levels/level9/puzzles.h"

#include "clips/swap_tile_puzzle.h"
#include "clips/wheel_lock.h"
#include "levels/level9/grouped_order_puzzle.h"

namespace plumwick::conservatory {

// The seed box: the spots of the ladybirds in the fern case.
Step wexs1() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {10},
        .answer = {2, 10, 8, 5},
        .gate = cl(1),
        .success = solved(300ms, {set(open(1)), jump("zoom4")}),
    });
}

// The trunk: the letters that the snail ate, under the flower press's blotter.
Step wexs2() {
    return wheelLock({
        .controls = {"s", 5},
        .frames = {26},
        .answer = {17, 21, 9, 3, 11},
        .gate = iconReached(1, 3),
        .success = solved(300ms, {set(open(2)), freefun(1), jump("zoom6")}),
    });
}

// The round cupboard: leaves, a sun and plums, to be laid out like the rose window.
Step wexs3() {
    return swapTilePuzzle({
        .tiles = {"s", 13},
        .start = {1, 3, 1, 1, 1, 2, 1, 1, 1, 1, 1, 3, 3},
        .answer = {2, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1},
        .success = solved(300ms, {set(open(3)), jump("zoom10")}),
    });
}

// The tile picture on the washstand.
Step wexs4() {
    return swapTilePuzzle({.tiles = {"s", 16}, .success = solved(500ms, {set(open(4)), jump("zoom16")})});
}

// The cabinet's doors: the line that the weather recorder draws.
Step wexs5() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {10},
        .answer = {3, 6, 9, 4},
        .gate = cl(2),
        .success = solved(300ms, {set(open(5)), freefun(2), jump("zoom18")}),
    });
}

// The still's fire door: what the four vessels weigh on the cabinet's scales.
Step wexs6() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {10},
        .answer = {6, 10, 5, 8},
        .gate = cl(3),
        .success = solved(300ms, {set(open(6)), jump("zoom15")}),
    });
}

// The cabinet's drawers. Each row shows something growing: seedling, leaves, toadstool, water, peas.
Step wexs7() {
    return groupedOrderPuzzle({
        .groups = {{"s", 4}, {"l", 4}, {"d", 4}, {"w", 4}, {"k", 5}},
        .resets = {"u", 4},
        .success = solved(300ms, {set(open(7)), jump("zoom18")}),
    });
}

}  // namespace plumwick::conservatory
