#include "levels/level7/puzzles.h"

#include "clips/swap_tile_puzzle.h"
#include "clips/wheel_lock.h"
#include "levels/level7/run_grid.h"

namespace plumwick::schoolhouse {

// The snowmen's hats on the teacher's desk, as they are chalked behind the armchair.
Step puzp1() {
    return after(100ms, wheelLock({
                            .controls = {"s", 4},
                            .frames = {4},
                            .answer = {3, 2, 1, 4},
                            .gate = th(11),
                            .success = solved(100ms, {set(open(1)), jump("zoom7")}),
                        }));
}

// The windows of the model school, lit as the sketchbook shows them.
Step puzp2() {
    return after(100ms, wheelLock({
                            .controls = {"s", 6},
                            .frames = {2},
                            .answer = {2, 1, 1, 2, 1, 2},
                            .gate = th(1),
                            .success = solved(100ms, {set(open(2)), freefun(2), jump("zoom9")}),
                        }));
}

// The tile picture in the cloakroom.
Step puzp3() {
    return after(0ms, swapTilePuzzle({
                          .tiles = {"s", 16},
                          .gate = th(2),
                          .success = solved(300ms, {set(open(3)), freefun(3), jump("zoom11")}),
                      }));
}

// The turtles on the teacher's desk, each to face one leg of the walk that the computer draws.
Step puzp4() {
    return after(100ms, wheelLock({
                            .controls = {"s", 8},
                            .frames = {8},
                            .answer = {2, 3, 5, 8, 1, 7, 6, 4},
                            .gate = gap(78),
                            .success = solved(100ms, {set(open(4)), jump("zoom7")}),
                        }));
}

// The key cabinet. The seating plan says where each team sits and the race picture in which order they come,
// so both are put away together.
Step puzp5() {
    return after(
        300ms, runGrid(th(4) && th(5), solved(300ms, {set(open(5)), freefun(5), spend(4), jump("zoom18")})));
}

}  // namespace plumwick::schoolhouse
