/*
 * Lets the player swap pictures between two tiles and runs the success step when the frames match
 * the answer. The tiles stay where they are: a picture is a frame number, and a swap exchanges two
 * of them. The first tap picks a tile, the second swaps.
 */
#include "clips/swap_tile_puzzle.h"

#include <numeric>
#include <utility>

namespace plumwick {
namespace {

bool showsAnswer(const Scene& scene, const SwapTilePuzzle& puzzle) {
    std::vector<int> inOrder(static_cast<std::size_t>(puzzle.tiles.count));
    std::iota(inOrder.begin(), inOrder.end(), 1);
    // Without an answer, tile n must show frame n.
    return puzzle.tiles.frames(scene) == (puzzle.answer.empty() ? inOrder : puzzle.answer);
}

void tap(const Scene& scene, const SwapTilePuzzle& puzzle, int& picked, int number) {
    Clip& tile = puzzle.tiles.at(scene, number);
    if (picked == 0) {
        picked = number;
        tile.setGlow(puzzle.pickGlow);
        if (puzzle.pickGlow) tile.raiseToFront();  // or its neighbours would cover the glow
        if (!puzzle.testsOnPick) return;
    } else {
        // The pick is cleared as it is read. Tapping the picked tile again swaps it with itself,
        // which just takes the glow away.
        Clip& first = puzzle.tiles.at(scene, std::exchange(picked, 0));
        const int piece = first.frame();
        first.setGlow({});
        first.gotoAndStop(tile.frame());
        tile.gotoAndStop(piece);
    }
    if (showsAnswer(scene, puzzle) && puzzle.gate.holds(scene))
        succeed(scene, puzzle.tiles, puzzle.afterwards, puzzle.success);
}

}  // namespace

Step swapTilePuzzle(const SwapTilePuzzle& puzzle) {
    return [rules = std::make_shared<const SwapTilePuzzle>(puzzle)](const Scene& scene) {
        rules->tiles.sendTo(scene,
                            rules->start.empty() ? shuffled(scene, 1, rules->tiles.count) : rules->start);
        rules->tiles.arm(scene, rules->event,
                         [rules, picked = std::make_shared<int>(0)](const Scene& s, int n) {
                             // The handlers share one pick, where 0 means none, since tiles count
                             // from 1.
                             tap(s, *rules, *picked, n);
                         });
    };
}

Step shuffledPicture(const Series& tiles) {
    return [tiles](const Scene& scene) { tiles.sendTo(scene, shuffled(scene, 1, tiles.count)); };
}

}  // namespace plumwick
