/*
 * Checks that cells are pressed in a given order and runs the success step when the whole chain is
 * down. Progress is held twice: level flags say which step may come next, and the cells' frames
 * say what is pressed. A press moves both, and then the frames alone decide whether the puzzle is
 * complete.
 */
#include "clips/ordered_press_puzzle.h"

#include <algorithm>

#include "engine/level.h"

namespace plumwick {
namespace {

constexpr int kUp = 1;
constexpr int kPressed = 2;

/// The cell's place in the chain, from 1; 0 if it has none.
int stepOf(const OrderedPressPuzzle& puzzle, int cell) {
    // With the order {3, 1, 2}, cell 1 gives 2 and cell 5 gives 0.
    const auto found = std::ranges::find(puzzle.order, cell);
    return found == puzzle.order.end() ? 0 : static_cast<int>(found - puzzle.order.begin()) + 1;
}

void clearFlags(const Scene& scene, const OrderedPressPuzzle& puzzle) {
    for (const int cell : puzzle.order) scene.level.setFlag(pv(stepOf(puzzle, cell)), false);
}

void reset(const Scene& scene, const OrderedPressPuzzle& puzzle) {
    clearFlags(scene, puzzle);
    puzzle.cells.sendAllTo(scene, kUp);
}

void pressDown(const Scene& scene, const OrderedPressPuzzle& puzzle, int cell) {
    const int step = stepOf(puzzle, cell);
    // The first cell is in turn while its own flag is clear, a later one once the flag before it
    // is set. A cell outside the chain has step 0 and fails both tests.
    const bool inTurn =
        step == 1 ? !scene.level.flag(pv(1).name) : step > 1 && scene.level.flag(pv(step - 1).name);
    if (inTurn) {
        puzzle.cells.at(scene, cell).gotoAndStop(kPressed);
        scene.level.setFlag(pv(step));
    } else if (step == 1 && puzzle.startResetsAlone) {
        // No frame changes here: the pressed cell is already up, and the others stay as they are.
        clearFlags(scene, puzzle);
    } else {
        reset(scene, puzzle);
    }
}

void press(const Scene& scene, const OrderedPressPuzzle& puzzle, int cell) {
    Clip& clip = puzzle.cells.at(scene, cell);
    if (clip.frame() == kUp) {
        pressDown(scene, puzzle, cell);
    } else if (puzzle.toggles) {
        // The flags stay set when a cell is let up by hand.
        clip.gotoAndStop(kUp);
    }
    // Tested after presses on pressed cells too, so a finished chain whose gate failed can succeed
    // at a later press.
    const bool complete = std::ranges::all_of(
        puzzle.order, [&](int n) { return puzzle.cells.at(scene, n).frame() == kPressed; });
    if (complete && puzzle.gate.holds(scene)) succeed(scene, puzzle.cells, puzzle.afterwards, puzzle.success);
}

}  // namespace

Step orderedPressPuzzle(const OrderedPressPuzzle& puzzle) {
    return [rules = std::make_shared<const OrderedPressPuzzle>(puzzle)](const Scene& scene) {
        rules->cells.arm(scene, Event::Press,
                         [rules](const Scene& grid, int cell) { press(grid, *rules, cell); });
    };
}

Step resetChain(const OrderedPressPuzzle& puzzle) {
    return [puzzle](const Scene& scene) { reset(scene, puzzle); };
}

}  // namespace plumwick
