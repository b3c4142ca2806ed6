#include "levels/level5/puzzles.h"

#include <algorithm>

#include "clips/keypad_clip.h"
#include "clips/ordered_press_puzzle.h"
#include "clips/props.h"
#include "clips/rotation_puzzle.h"
#include "clips/swap_tile_puzzle.h"
#include "clips/wheel_lock.h"

namespace plumwick::study {
namespace {

// Each lamp of the fuse board, by the tiles that its current runs through. The lamp is on the first.
void lightLamps(const Scene& board) {
    static const std::vector<std::vector<int>> circuits{
        {1, 7, 13, 14, 20, 26, 27, 28},
        {2, 12, 18, 24, 29},
        {5, 12, 18, 24, 29},
        {8, 13, 14, 20, 26, 27, 28},
        {9, 3, 4, 10, 11, 12},  // runs off the little battery on tile 12
        {15, 21, 22, 28},
        {16, 17, 18, 24, 29},
        {19, 25, 26, 27, 28},
        {23, 24, 29},
        {30, 31, 26, 27, 28},
        {32, 33, 28},
        {34, 35, 29},
    };
    const auto upright = [&](int tile) { return board.self.child(numbered("m", tile)).rotation() == 0; };
    for (const std::vector<int>& tiles : circuits)
        board.self.child(numbered("ml", tiles.front()))
            .gotoAndStop(std::ranges::all_of(tiles, upright) ? 2 : 1);
}

// The fuse board. Tile 6 feeds the latch and no lamp.
Step solution11() {
    return rotationPuzzle(UprightRotationPuzzle{
        .tiles = {"m", 35},
        .afterTurn = lightLamps,
        .success = solved(300ms, {set(open(15)), send("lock", 4)}),
    });
}

// Each button's arrowheads say which way the next one lies, and how far.
OrderedPressPuzzle puzzleBox() {
    return {
        .cells = {"b", 16},
        .order = {1, 3, 7, 5, 13, 14, 2, 4, 12, 9, 10, 6, 8, 16, 15, 11},
        .toggles = true,
        .afterwards = Afterwards::StayLive,
        .success = {set(open(12)), send("", 2), interAd()},
    };
}

}  // namespace

// The partners' deed box: their medals are in the portrait and their initials on the window.
Step solution1() {
    return wheelLock({
        .controls = {"h", 6},
        .frames = {11, 11, 11, 27, 27, 27},
        .answer = {4, 2, 4, 4, 9, 16},
        .gate = cl(1) && cl(2),
        .success = solved(300ms, {set(open(1)), jump("zoom4")}),
    });
}

// Three dates from the diary.
Step solution2() {
    return wheelLock({
        .controls = {"c", 3},
        .frames = {11},
        .answer = {7, 8, 11},
        .gate = open(13),
        .success = solved(300ms, {set(open(2)), freefun(3), jump("zoom7")}),
    });
}

// The total of the fees that the pencil brings out on the pad.
Step solution3() {
    return wheelLock({
        .controls = {"d", 3},
        .frames = {11},
        .answer = {4, 7, 6},
        .gate = use(6),
        .success = solved(300ms, {set(open(3)), freefun(2), jump("zoom4")}),
    });
}

// The four seals of the warmed letter.
Step solution4() {
    return wheelLock({
        .controls = {"a", 4},
        .frames = {27},
        .answer = {4, 3, 19, 6},
        .gate = use(5),
        .success = solved(300ms, {set(open(4)), freefun(1), jump("zoom7")}),
    });
}

// The sizes of four plots on the faxed plan.
Step solution5() {
    return wheelLock({
        .controls = {"p", 4},
        .frames = {11},
        .answer = {11, 5, 5, 5},
        .gate = use(2),
        .success = solved(300ms, {set(open(5)), jump("zoom10")}),
    });
}

// The cabinet under the bookshelves, whose numbers appear under the sorted books.
Step solution6() {
    return wheelLock({
        .controls = {"s", 4},
        .frames = {11},
        .answer = {4, 7, 10, 3},
        .gate = open(18),
        .success = solved(300ms, {set(open(6)), jump("zoom16")}),
    });
}

// The eight books, to be shelved as the catalogue shows them.
Step solution7() {
    return swapTilePuzzle({
        .tiles = {"pp", 8},
        .answer = {5, 4, 1, 2, 8, 7, 3, 6},
        .event = Event::Click,
        .testsOnPick = false,
        .gate = open(8),
        .afterwards = Afterwards::StayLive,
        .success = {set(open(18)), freefun(5), send("", 2), interAd()},
    });
}

// The fuse box: shut, opening, showing its board, and with the board slid away.
Step solution8() {
    return {useTargetClip(1, 1), timedAnimationClip(2, 3, 300ms), pickupClip(4, {2}),
            onFrame(3, when(open(15), send("", 4), at("lo", solution11())))};
}

Step solution9() { return {orderedPressPuzzle(puzzleBox()), pickupClip(2, {12})}; }

Step abandonSolution9() { return when(!pv(16), resetChain(puzzleBox())); }

// The wall safe. The laptop shows the way across its keys.
Step solution10() {
    return keypadClip({
        .keys = "n",
        .clear = "clr",
        .display = "swp_txt2",
        .limit = 7,
        .code = "2485",
        .gate = use(3),
        .success = {interAd(), set(open(10)), send("lock1", 2)},
    });
}

// The door's keys lie behind a shutter that the medallion raises. Their code is on the clerk's card.
Step exitKeypad() {
    const Step keys = keypadClip({
        .keys = "n",
        .clear = "clr",
        .display = "swp_txt3",
        .limit = 7,
        .code = "8264",
        .gate = cl(9),
        .success = {set(open(17)), freefun(4), jump("zoom19")},
    });
    return {onFrame(2, keys), stateDisplayClip(use(7), 2)};
}

}  // namespace plumwick::study
