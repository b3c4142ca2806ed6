/*
 * Turns tiles by quarters and tests their angles after each finished turn. The snap version keeps
 * no state of its own: it compares the angles with the answer whenever a turn ends. The upright
 * version shares an object between its handlers that remembers which tiles are turning and whether
 * the puzzle is solved.
 */
#include "clips/rotation_puzzle.h"

#include <cmath>
#include <set>

#include "nature/random_number.h"
#include "stage/stage.h"

namespace plumwick {
namespace {

void turnQuarter(Clip& tile, Duration length, Callback done) {
    // Aims at the next multiple of 90 above the present angle: 90 goes to 180 and -90 to 0. A tile
    // caught at 130 also goes to 180, so tiles come to rest on whole quarters.
    tile.tween(length, {{&Pose::rotation, std::floor(tile.rotation() / 90) * 90 + 90}}, std::move(done));
}

std::vector<double> anglesOf(const Scene& scene, const Series& tiles) {
    std::vector<double> angles;
    for (int n = 1; n <= tiles.count; ++n) angles.push_back(tiles.at(scene, n).rotation());
    return angles;
}

class UprightTiles : public std::enable_shared_from_this<UprightTiles> {
public:
    explicit UprightTiles(UprightRotationPuzzle rules) : rules_(std::move(rules)) {}

    void arm(const Scene& scene) {
        for (int n = 1; n <= rules_.tiles.count; ++n) {
            // The added 1 rules out zero quarters, which would leave the tile upright.
            const int quarters =
                randomNumber::roundedIndex(2, [&] { return scene.self.stage().random(); }) + 1;
            rules_.tiles.at(scene, n).set(&Pose::rotation, 90.0 * quarters);
        }
        rules_.tiles.arm(scene, Event::Press,
                         [self = shared_from_this()](const Scene& s, int n) { self->turn(s, n); });
    }

private:
    void turn(const Scene& scene, int tile) {
        // The insertion doubles as the test: it fails if the tile is already turning.
        if (solved_ || !turning_.insert(tile).second) return;
        turnQuarter(rules_.tiles.at(scene, tile), 300ms,
                    [self = shared_from_this(), scene, tile] { self->arrive(scene, tile); });
    }

    void arrive(const Scene& scene, int tile) {
        // Must come before the test below, which needs the set to be empty.
        turning_.erase(tile);
        rules_.afterTurn.run(scene);
        const std::vector<double> angles = anglesOf(scene, rules_.tiles);
        // While another tile is turning the test fails, and the last one to arrive decides. If the
        // gate fails, the puzzle stays open and is tested again after the next turn.
        solved_ =
            turning_.empty() && angles == std::vector<double>(angles.size()) && rules_.gate.holds(scene);
        if (solved_) rules_.success.run(scene);
    }

    UprightRotationPuzzle rules_;
    std::set<int> turning_;
    bool solved_ = false;
};

}  // namespace

Step rotationPuzzle(const SnapRotationPuzzle& puzzle) {
    const Step test = [puzzle](const Scene& scene) {
        if (anglesOf(scene, puzzle.tiles) == puzzle.answer && puzzle.gate.holds(scene))
            puzzle.success.run(scene);
    };
    return [tiles = puzzle.tiles, test](const Scene& scene) {
        tiles.arm(scene, Event::Press,
                  [=](const Scene& s, int n) { turnQuarter(tiles.at(s, n), 500ms, test.boundTo(s)); });
    };
}

Step rotationPuzzle(const UprightRotationPuzzle& puzzle) {
    return [puzzle](const Scene& scene) { std::make_shared<UprightTiles>(puzzle)->arm(scene); };
}

}  // namespace plumwick
