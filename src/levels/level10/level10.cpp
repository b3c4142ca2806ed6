#include "levels/level10/level10.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "engine/camera.h"
#include "levels/level10/puzzles.h"

namespace plumwick {
namespace shop {
namespace {

constexpr auto kStep = 300ms;

// The board's targets 6 to 13 stand for its pieces `s1` to `s8`.
constexpr int kFirstBoardTarget = 6;
constexpr int kLastBoardTarget = 13;

Step boardTargets() {
    std::vector<Step> steps;
    for (int n = kFirstBoardTarget; n <= kLastBoardTarget; ++n) steps.push_back(target(n));
    return Step(steps);
}

// Steps from `first` to `last`, and keeps taps off the picture meanwhile.
Step heldSteps(int first, int last) {
    return {onFrame(first, holdInput()), timedAnimationClip(first, last, kStep),
            onFrame(last, releaseInput())};
}

// A thing that lies about has a sparkle on it until it is taken.
Step loose(int item) {
    const std::string twinkle = numbered("twinkle", item);
    return {offer(item), onPress(numbered("thing", item), hide(twinkle)), at(twinkle, twinkles(2200ms))};
}

Step baseImage() {
    return {
        target(1),
        target(2),
        target(4),
        boardTargets(),
        {loose(10), loose(11), loose(12), loose(13), loose(16), loose(20)},
        at("tab1", pickupClip(2, {1})),                              // the puppet cupboard
        at("lock1", pickupClip(2, {17})),                            // the birdcage
        at("print1", {heldSteps(2, 5), pickupClip(5, {18})}),        // the till
        at("boxx", pickupClip(2, {19})),                             // the jack-in-the-box
        at("bagg", pickupClip(2, {15})),                             // the carpet bag
        at("tab2", {heldSteps(2, 4), pickupClip(4, {4, 5, 6, 7})}),  // the collector's drawer
        at("tab3", pickupClip(2, {9})),                              // the sea chest
        at("rott", pickupClip(2, {14})),                             // the cup
        at("blacky", pickupClip(2, {21})),                           // the safe
        at("door", {onFrame(2, holdInput()), timedAnimationClip(2, 4, kStep), onFrame(4, endWithCamera())}),
        puzzles(),
    };
}

// A clue stays veiled until the camera first comes, so that no screen is sharp enough to show it from afar.
Step unveil(const std::string& veil, const Flag& seen) {
    return {when(!Condition(seen), play(veil, 2)), set(seen)};
}

std::vector<Spot> spots() {
    return {
        {8.5},                                  // 1 puppet cupboard
        {9, unveil("curtain", theatreSeen())},  // 2 toy theatre
        {11},                                   // 3 birdcage
        {19},                                   // 4 mouse hole
        {10},                                   // 5 sea chest
        {12},                                   // 6 apothecary's shelf
        {14},                                   // 7 owl
        {11},                                   // 8 jack-in-the-box
        {12},                                   // 9 fan
        {10},                                   // 10 carpet bag
        {8},                                    // 11 till
        {8},                                    // 12 board
        {8},                                    // 13 door lock
        {17, unveil("fog", bottleSeen())},      // 14 ship in a bottle
        {10},                                   // 15 collector's drawer
        {9},                                    // 16 cup
        {10},                                   // 17 safe
        {8},                                    // 18 gramophone table
        {13},                                   // 19 books
        {13},                                   // 20 tea things
    };
}

UseRule opens(int item, int target, const Step& effect, const Condition& needs = {}) {
    return {item, target, use(target), {hide(numbered("hitstobj", target)), effect}, needs};
}

// The stones show their pictures only on the full board, so the cup's order cannot be known before it counts.
UseRule piece(int item, int target, const Condition& needs = {}) {
    const int place = target - kFirstBoardTarget + 1;
    return opens(item, target,
                 {show(numbered("board.s", place)), show(numbered("tally.lamp", place)),
                  when(boardFull(), {show("pictures"), send("boardlamp", 2), send("lidbolt", 2)})},
                 needs);
}

std::vector<UseRule> rules() {
    return {
        opens(3, 1, send("lock1", 2)),
        opens(17, 2, send("print1", 2)),
        {.item = 19, .target = 3, .sets = use(3), .effect = send("panel7.obj20", 3)},
        opens(21, 4, {send("door", 2), interAd()}),
        {.item = 15, .target = 5, .sets = use(5), .effect = send("panel8.obj16", 3)},
        piece(13, 6),
        piece(12, 7),
        piece(10, 8),
        piece(11, 9),
        // Each pendant hangs from the medallion above it.
        piece(5, 10, use(6)),
        piece(6, 11, use(7)),
        piece(4, 12, use(8)),
        piece(7, 13, use(9)),
    };
}

// The doll and the egg: each holds the next item, and is put away once it is empty.
Panel container(int item, const std::string& button) {
    return panel(item, item, at(numbered("obj", item), {unfolds(item, button), pickupClip(2, {item + 1})}),
                 putAwayOnceEmpty(item, item + 1, fr(item)));
}

// The lantern and the book: each shows its clue once it has been opened and given what it lacks.
Panel incomplete(int item, int number, const std::string& button, int target) {
    const std::string content = numbered("obj", item);
    return panel(item, number,
                 at(content, {unfolds(item, button), useTargetClip(2, target), heldSteps(3, 4)}),
                 when(use(target), {iconFrame(item, 4), send(content, 4)}));
}

std::vector<Panel> panels() {
    return {
        container(1, "kkk"),
        container(2, "kkk1"),
        panel(9, 4, at("obj9", {onFrame(2, set(fanOpened())), unfolds(9, "kkk2")})),
        panel(14, 5),  // the medal
        panel(18, 6),  // the ticket
        incomplete(20, 7, "kkk5", 3),
        incomplete(16, 8, "kkk6", 5),
    };
}

}  // namespace
}  // namespace shop

LevelPlan level10() {
    return {
        .number = 10,
        .style = cameraStyle(),
        .views = {{"bg1", "", {at("baseImage", shop::baseImage()), camera(shop::spots())}}},
        .rules = shop::rules(),
        .removals = {{.number = 2, .item = 14, .guard = fr(12)},
                     {.number = 3, .item = 16, .guard = fr(13)},
                     {.number = 4, .item = 18, .guard = fr(14)},
                     {.number = 5, .item = 20, .guard = fr(15)},
                     {.number = 6, .item = 9, .guard = fr(16)}},
        .panels = shop::panels(),
    };
}

}  // namespace plumwick
