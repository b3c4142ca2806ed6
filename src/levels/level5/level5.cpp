/*
 * Assembles level 5 from its views, furnishings, item rules, removals and panels, which share
 * progress through flags. A lock on a door sets its `open` flag and jumps back to the close-up,
 * where furnishings() shows the door open and withinReach() offers the item. Using an item on its
 * target sets a `use` flag, and several of those are in turn the gates of further locks.
 */
#include "levels/level5/level5.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "engine/level.h"
#include "levels/level5/puzzles.h"

namespace plumwick {
namespace study {
namespace {

/// A door with a wheel lock: shut, open with its item, open and empty.
struct Compartment {
    const char* name;
    int opened;  ///< the number of its `open` flag
    int item;
};

constexpr Compartment kPartners{"cu1", 1, 3};
constexpr Compartment kDates{"cu2", 2, 6};
constexpr Compartment kFees{"cu3", 3, 10};
constexpr Compartment kSeals{"cu4", 4, 4};
constexpr Compartment kLand{"cu5", 5, 1};
// The clip `cup5` belongs here and `cu5` to kLand. Clip, flag and item numbers run separately:
// this door opens on open(6) and holds item 8.
constexpr Compartment kCabinet{"cup5", 6, 8};

// A door still locked gets no send. For kPartners, open(1) without th(3) gives frame 2 with item 3
// in it, and open(1) with th(3) gives the empty frame 3.
Step seen(const Compartment& door) {
    return ifThere(door.name, {itemDisplayClip(2, {door.item}),
                               when(open(door.opened), when(th(door.item), send("", 3), send("", 2)))});
}

// The study is crowded, so most close-ups show a part of their neighbours. This sets whatever is in sight.
Step furnishings() {
    // In `lockbg`, use(1) and open(15) both hold once the fuse board is solved, so the step for
    // frame 4 comes after the one for frame 3.
    return {seen(kPartners),
            seen(kDates),
            seen(kFees),
            seen(kSeals),
            seen(kLand),
            seen(kCabinet),
            displayIfThere(5),
            displayIfThere(7),
            displayIfThere(9),
            ifThere("fax", stateDisplayClip(use(2), 4)),
            ifThere("laptop", stateDisplayClip(use(3), 3)),
            ifThere("bookselfq", stateDisplayClip(open(18), 2)),
            ifThere("loc", stateDisplayClip(use(7), 2)),
            compartment("lock1", open(10), {11}),
            compartment("lockb", open(10), {11}),
            ifThere("lockbg",
                    {itemDisplayClip(4, {2}), stateDisplayClip(use(1), 3), stateDisplayClip(open(15), 4)})};
}

// The two steps take turns. For kPartners, `zss1` leads to zoom3 until solution1() sets open(1)
// and jumps back to zoom4; the door then stands on frame 2, where item 3 can be taken.
Step withinReach(const Compartment& door, const std::string& lock, const std::string& lockView) {
    return {linkUntil(open(door.opened), lock, lockView), at(door.name, pickupClip(2, {door.item}))};
}

// Across the room the fuse box takes its key and gives up its card, too.
Step farFuseBox() { return {useTargetClip(1, 1), pickupClip(4, {2})}; }

Step mainView() {
    // The names go to the hit areas by position, so one inserted in the middle would shift those
    // after it.
    const std::vector<std::string> bg1array{"zoom1",  "zoom2",  "zoom4",  "zoom5",  "zoom7",
                                            "zoom11", "zoom12", "zoom13", "zoom14", "zoom18",
                                            "zoom15", "zoom16", "zoom19", "zoom10", "zoom22"};
    // The keyhole lies over the fuse box's hit area, and must not swallow the tap of an empty hand.
    const Condition emptyHanded = [](const Scene& scene) { return scene.level.held() == 0; };
    const Step lookCloser = onPress("hitstobj1", when(emptyHanded, jump("zoom13")));
    // `locki` is not among the furnishings, so mainView() itself restores a box whose key was
    // used. Reaching frame 3 runs the onFrame(3) step, which goes on to frame 4 if open(15) is
    // set.
    const Step nj = send("", 3);
    return {hitAreas("hit", bg1array), at("lock1", pickupClip(2, {11})),
            at("locki", {lookCloser, farFuseBox(), onFrame(3, stateDisplayClip(open(15), 4)),
                         when(use(1), after(0ms, nj))})};
}

// The right code in zoom20 sets open(17) and jumps here, where `iddoor` is put on frame 2.
// Reaching that frame is what ends the level.
Step doorView() {
    return {linkUntil(open(17), "zs5", "zoom20"), at("lockbg", farFuseBox()),
            at("lockb", pickupClip(2, {11})),
            at("iddoor", {onFrame(2, endWithoutControls()), stateDisplayClip(open(17), 2)})};
}

std::vector<View> views() {
    const Step bc = send("", 3);
    return {
        {"bg1", "", mainView()},
        {"zoom1", "bg1", set(cl(1))},
        {"zoom2", "bg1", set(cl(2))},
        {"zoom3", "zoom4", at("solution1", solution1())},
        {"zoom4", "bg1", {withinReach(kPartners, "zss1", "zoom3"), withinReach(kFees, "zss2", "zoom23")}},
        {"zoom5", "bg1", offer(9)},
        {"zoom7", "bg1", {withinReach(kDates, "zss3", "zoom8"), withinReach(kSeals, "zss4", "zoom9")}},
        {"zoom8", "zoom7", at("solution2", solution2())},
        {"zoom9", "zoom7", at("solution4", solution4())},
        {"zoom10", "bg1", withinReach(kLand, "zss6", "zoom21")},
        {"zoom11", "bg1", at("lock1", {onFrame(1, solution10()), pickupClip(2, {11})})},
        {"zoom12", "bg1", linkUntil(open(18), "zs41", "zoom24")},
        {"zoom13", "bg1", at("lock", {solution8(), when(use(1), after(0ms, bc))})},
        {"zoom14", "bg1", {target(2), at("fax", timedAnimationClip(2, 4, 300ms))}},
        {"zoom15", "bg1", {target(3), at("laptop", timedAnimationClip(2, 3, 400ms))}},
        {"zoom16", "bg1", withinReach(kCabinet, "zss7", "zoom17")},
        {"zoom17", "zoom16", at("solution6", solution6())},
        {"zoom18", "bg1", offer(7)},
        {"zoom19", "bg1", doorView()},
        {"zoom20", "zoom19", {target(6), at("iddoor", exitKeypad())}},
        {"zoom21", "zoom10", at("solution5", solution5())},
        {"zoom22", "bg1", offer(5)},
        {"zoom23", "zoom4", at("solution3", solution3())},
        {"zoom24", "zoom12", at("booksel", solution7())},
    };
}

// Target and flag numbers part after the third rule: target 4 sets use(5). Target 1 is wired in
// three views but the clip `lock` in zoom13 alone, hence the inView() test.
std::vector<UseRule> rules() {
    return {
        {.item = 10, .target = 1, .sets = use(1), .effect = when(inView("zoom13"), send("lock", 2))},
        {.item = 4, .target = 2, .sets = use(2), .effect = send("fax", 2)},
        {.item = 8, .target = 3, .sets = use(3), .effect = send("laptop", 2)},
        {.item = 7, .target = 4, .sets = use(5), .effect = send("panel2_mc.paper", 2)},
        {.item = 6, .target = 5, .sets = use(6), .effect = send("panel3_mc.pad", 2)},
        {.item = 12, .target = 6, .sets = use(7), .effect = {send("iddoor", 2), interAd()}},
    };
}

// Some panels open gates elsewhere: item 1 sets open(8) for solution7(), item 9 sets open(13) for
// solution2(), and item 2 sets cl(9) for exitKeypad().
std::vector<Panel> panels() {
    return {
        panelMc(1, 1, at("bookm", opener("", 2, open(8))), when(open(8), iconFrame(1, 2))),
        panelMc(5, 2, {target(4), at("paper", timedAnimationClip(2, 5, 400ms))},
                when(use(5), iconFrame(5, 5))),
        panelMc(3, 3, {target(5), at("pad", timedAnimationClip(2, 6, 400ms))}, when(use(6), iconFrame(3, 6))),
        panelMc(2, 4, {}, set(cl(9))),
        panelMc(11, 5, at("puzp", solution9()),
                {at("puzp", abandonSolution9()), when(open(12) && !th(12), iconFrame(11, 2))}),
        panelMc(9, 6, at("boog", opener("", 2, open(13))), when(open(13), iconFrame(9, 2))),
    };
}

}  // namespace
}  // namespace study

// A removal's number is what a lock passes to freefun(): solution4() sets open(4), then calls
// freefun(1), the entry for item 5. The flag comes first because `needs` names it. fr(4) belongs
// to onPickup, so no removal uses it as its guard.
LevelPlan level5() {
    return {
        .number = 5,
        .views = study::views(),
        .furnishings = study::furnishings(),
        .rules = study::rules(),
        .removals = {{.number = 1, .item = 5, .guard = fr(1), .needs = open(4)},
                     {.number = 2, .item = 3, .guard = fr(2), .needs = open(3)},
                     {.number = 3, .item = 9, .guard = fr(3), .needs = open(2)},
                     {.number = 4, .item = 2, .guard = fr(6), .needs = open(17)},
                     {.number = 5, .item = 1, .guard = fr(7), .needs = open(18)}},
        .panels = study::panels(),
        .onPickup = {{12, {set(fr(4)), spend(11)}}},  // the emptied puzzle box is put away
    };
}

}  // namespace plumwick
