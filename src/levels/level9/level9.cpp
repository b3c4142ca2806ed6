#include "levels/level9/level9.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level9/puzzles.h"

namespace plumwick {
namespace conservatory {
namespace {

// Shut; open on its drawers; open on its scales.
Step cabinetState() { return {stateDisplayClip(open(5), 2), stateDisplayClip(open(7), 3)}; }

// `lk` is the block of ice round the door key. It is only there once the shutter is up.
Step iceCupboardState() {
    return {onFrame(4, {display(6), compartment("lk", use(2), {9})}), stateDisplayClip(use(1), 4)};
}

// The room is crowded, so most views show some neighbours. This sets whatever furniture is in sight.
Step furnishings() {
    return {compartment("seedBox", open(1), {1}),
            compartment("trunk", open(2), {2}),
            ifThere("plantStand", display(3)),
            compartment("roundCupboard", open(3), {8}),
            compartment("washstand", open(4), {4}),
            ifThere("washstand.cu", stateDisplayClip(use(3), 2)),
            ifThere("cabinetDoors", cabinetState()),
            ifThere("cabinetInside", cabinetState()),
            ifThere("place1", iceCupboardState()),
            ifThere("place2", {stateDisplayClip(open(6), 2), stateDisplayClip(use(2), 41)})};
}

// The ice cupboard, whose shutter the crank winds up.
Step place1() {
    return {useTargetClip(1, 1), blockingStretch(2, 4), timedAnimationClip(2, 4, 300ms),
            onFrame(4, {offer(6), at("lk", pickupClip(2, {9}))})};
}

// The still. Once lit it drips hot water on the ice; behind a closed shutter that shows only later.
Step place2() {
    return {useTargetClip(2, 2), blockingStretch(3, 40),
            onFrame(40, when(showsFrame("place1", 4), send("place1.lk", 2)))};
}

// The grimy sketch of the tile picture. Sponging it helps, but is not needed.
Step place3() { return {useTargetClip(1, 3), stateDisplayClip(use(3), 2)}; }

// The door's lock. The blocker stays up until the level has ended.
Step place4() {
    return {useTargetClip(1, 4), onFrame(2, block()), onFrame(17, jump("zoom24")),
            stateDisplayClip(use(4), 18)};
}

Step doorView() {
    return {linkUntil(use(4), "zss1", "zoom25"), at("door", onFrame(2, endAfterPause())),
            when(use(4), {hideBack(), send("door", 2)})};
}

std::vector<View> views() {
    const std::vector<std::string> bg1array{"zoom2",  "zoom4",  "zoom6",  "zoom9", "zoom10",
                                            "zoom15", "zoom16", "zoom18", "zoom24"};
    return {
        {"bg1", "", hitAreas("hit", bg1array)},
        {"zoom2", "bg1", set(cl(1))},
        {"zoom4", "bg1", {linkUntil(open(1), "zss1", "zoom5"), at("seedBox", pickupClip(2, {1}))}},
        {"zoom5", "zoom4", at("wexs1", wexs1())},
        {"zoom6", "bg1", {linkUntil(open(2), "zss1", "zoom7"), at("trunk", pickupClip(2, {2}))}},
        {"zoom7", "zoom6", at("wexs2", wexs2())},
        {"zoom9", "bg1", offer(3)},
        {"zoom10", "bg1", {linkUntil(open(3), "zss1", "zoom11"), at("roundCupboard", pickupClip(2, {8}))}},
        {"zoom11", "zoom10", at("wexs3", wexs3())},
        {"zoom15",
         "bg1",
         {linkUntil(open(6), "zss1", "zoom23"), at("place1", place1()), at("place2", place2())}},
        {"zoom16", "bg1", {linkUntil(open(4), "zss1", "zoom17"), at("washstand", pickupClip(2, {4}))}},
        {"zoom17", "zoom16", {at("wexs4", wexs4()), at("place3", place3())}},
        {"zoom18",
         "bg1",
         {linkUntil(open(5), "zss1", "zoom20"),
          at("cabinetInside", {viewJumpClip(2, "zss1", "zoom26"), onFrame(3, set(cl(3)))})}},
        {"zoom20", "zoom18", at("wexs5", wexs5())},
        {"zoom23", "zoom15", at("wexs6", wexs6())},
        {"zoom24", "bg1", doorView()},
        {"zoom25", "zoom24", at("place4", place4())},
        {"zoom26", "zoom18", at("wexs7", wexs7())},
    };
}

std::vector<UseRule> rules() {
    return {
        {.item = 8, .target = 1, .sets = use(1), .effect = send("place1", 2), .needs = inView("zoom15")},
        {.item = 7, .target = 2, .sets = use(2), .effect = play("place2", 3), .needs = inView("zoom15")},
        {.item = 6, .target = 3, .sets = use(3), .effect = send("place3", 2), .needs = inView("zoom17")},
        {.item = 9,
         .target = 4,
         .sets = use(4),
         .effect = {play("place4", 2), hideBack()},
         .needs = inView("zoom25")},
        {.item = 5,
         .target = 5,
         .sets = use(5),
         .effect = {play("panel3.objj", 2), hide("panel3.hitstobj5")}},
    };
}

std::vector<Panel> panels() {
    const Step flowerPress{stepper("zs1", 3), iconStateSwitch(1, {{2, 2}, {3, 3}})};
    const Step toolCase{unfolds(2, "zs1"), pickupClip(2, {5})};
    const Step matchJar{iconStateSwitch(3, {{21, 21}}), pickupClip(21, {7})};
    const Step recorder = onClick("zs1", {set(cl(2)), play("stobj4.obj4.dis", 2), play("dis", 2)});
    return {
        closeUp(1, at("flowerPress", flowerPress)),
        closeUp(2, at("toolCase", toolCase), putAwayOnceEmpty(2, 5, fr(1))),
        closeUp(3, {target(5), at("objj", matchJar)}, putAwayOnceEmpty(3, 7, fr(2))),
        closeUp(4, at("recorder", recorder)),
    };
}

}  // namespace
}  // namespace conservatory

LevelPlan level9() {
    return {
        .number = 9,
        .style = oneViewStyle(),
        .views = conservatory::views(),
        .furnishings = conservatory::furnishings(),
        .rules = conservatory::rules(),
        .removals = {{.number = 1, .item = 1, .guard = fr(4)}, {.number = 2, .item = 4, .guard = fr(5)}},
        .panels = conservatory::panels(),
    };
}

}  // namespace plumwick
