#include "levels/level2/level2.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level2/puzzles.h"

namespace plumwick {
namespace office {
namespace {

// How things stand, for close-ups and far copies alike.
Step box() { return when(open(1), send("opb", 2)); }
Step smallCupboard() { return when(open(2) && !th(6), send("cu1", 2)); }  // it shuts again once emptied
Step keyCupboard() { return when(use(6), send("keycup", 3)); }
Step lockedCupboard() { return when(use(2), send("cu4", 3)); }
Step wheelCupboard() { return when(open(5), send("cuo", 2)); }
Step drawer() { return when(open(4), send("tab", 2)); }
Step airConditioner() { return when(use(5), send("ac", 6)); }
Step computer() { return {when(open(8) && !use(4), send("cpu", 2)), when(use(4), send("tv", 2))}; }
Step lockBox() { return at("swipe", {onFrame(2, hide("swp_txt")), stateDisplayClip(open(7), 2)}); }

// The printout runs once, wherever the printer is first seen after its code.
Step printer() {
    return {when(use(3), send("printer", 2)), when(use(7), send("pain", 2)),
            at("pap", {timedAnimationClip(3, 5, 400ms), onFrame(5, set(open(11))),
                       when(open(11), send("", 5), stateDisplayClip(open(9), 3))})};
}

// What both the main view and the door's view show from afar.
Step farCopies() {
    return {at("swipe", itemDisplayClip(2, {7})),
            at("cuo", itemDisplayClip(2, {10, 11})),
            at("cu4", itemDisplayClip(3, {12})),
            at("keycup", itemDisplayClip(3, {3})),
            smallCupboard(),
            when(use(8), send("finalpass", 3)),
            lockBox(),
            wheelCupboard(),
            lockedCupboard(),
            keyCupboard(),
            computer(),
            printer()};
}

Step mainView() {
    const std::vector<std::string> bg1array{"zoom1",  "zoom2",  "zoom3",  "zoom4",  "zoom5",
                                            "zoom6",  "zoom7",  "zoom8",  "zoom9",  "zoom10",
                                            "zoom12", "zoom15", "zoom16", "zoom17", "zoom18"};
    return {hitAreas("hit", bg1array),
            farCopies(),
            display(2),
            display(14),
            at("opb", {itemDisplayClip(2, {9}), box()}),
            at("tab", {itemDisplayClip(2, {5}), drawer()}),
            at("ac", {itemDisplayClip(6, {8}), airConditioner()}),
            at("pukle", {pickupClip(2, {4}), stateDisplayClip(open(6), 2)})};
}

std::vector<View> views() {
    return {
        {"bg1", "", mainView()},
        {"zoom1", "bg1", offer(2)},
        {"zoom2",
         "bg1",
         {when(use(6), hide("hitstobj6"), target(6)),
          at("cu1", {opener("opb1", 2, open(2)), pickupClip(2, {6})}),
          at("keycup", timedRevealClip(3, 400ms, {3})), smallCupboard(), keyCupboard()}},
        {"zoom3", "bg1", at("pukl", {puz3(), pickupClip(2, {4}), stateDisplayClip(open(6), 2)})},
        {"zoom4",
         "bg1",
         {when(use(2), hide("hitstobj2"), target(2)), at("cu4", timedRevealClip(3, 400ms, {12})),
          lockedCupboard()}},
        {"zoom5",
         "bg1",
         {at("printer", {useTargetClip(1, 3), viewJumpClip(2, "zs", "zoom11"), useTargetClip(2, 7)}),
          printer()}},
        {"zoom6", "bg1", {at("opb", {opener("", 2, open(1)), pickupClip(2, {9})}), box()}},
        {"zoom7", "bg1", set(cl(1))},
        {"zoom8", "bg1", {at("lockbox", puz4()), at("swipe", pickupClip(2, {7})), lockBox()}},
        {"zoom9",
         "bg1",
         {at("cpu", {opener("cdopen", 2, open(8)), useTargetClip(2, 4), timedAnimationClip(3, 4, 400ms),
                     onFrame(4, send("tv", 2))}),
          computer()}},
        {"zoom10",
         "bg1",
         {linkUntil(open(5), "zss1", "zoom14"), at("cuo", pickupClip(2, {11, 10})), wheelCupboard()}},
        {"zoom11", "zoom5", at("puz5", puz5())},
        {"zoom12", "bg1", {linkUntil(open(4), "zss2", "zoom13"), at("tab", pickupClip(2, {5})), drawer()}},
        {"zoom13", "zoom12", at("puz1", puz1())},
        {"zoom14", "zoom10", at("puz2", puz2())},
        {"zoom15",
         "bg1",
         {at("ac", {useTargetClip(1, 5), timedRevealClip(6, 300ms, {8})}), airConditioner()}},
        {"zoom16", "bg1", at("finalpass", finalpass())},
        {"zoom17",
         "bg1",
         {farCopies(), when(open(6), send("bgj", 2)),
          at("fdoor", {onFrame(2, endWithoutControls()), stateDisplayClip(open(14), 2)})}},
        {"zoom18", "bg1", offer(14)},
    };
}

std::vector<UseRule> rules() {
    return {
        {.item = 2, .target = 1, .sets = use(1), .effect = send("panel3_mc.calcu", 2)},
        {.item = 4, .target = 2, .sets = use(2), .effect = {hide("hitstobj2"), send("cu4", 2)}},
        {.item = 11, .target = 3, .sets = use(3), .effect = send("printer", 2)},
        {.item = 7, .target = 4, .sets = use(4), .effect = send("cpu", 3)},
        {.item = 5, .target = 5, .sets = use(5), .effect = send("ac", 2)},
        {.item = 8, .target = 6, .sets = use(6), .effect = {hide("hitstobj6"), send("keycup", 2)}},
        {.item = 3, .target = 7, .sets = use(7), .effect = send("pain", 2)},
        {.item = 12, .target = 8, .sets = use(8), .effect = {send("finalpass", 2), interAd()}},
    };
}

std::vector<Panel> panels() {
    return {
        {9, "panel1_mc", "close1_mc", {}, {}, set(cl(2))},
        {10,
         "panel2_mc",
         "close2_mc",
         at("bookm", opener("", 2, open(3))),
         {},
         when(open(3), iconFrame(10, 2))},
        {6,
         "panel3_mc",
         "close3_mc",
         {target(1), at("calcu", timedAnimationClip(2, 3, 400ms))},
         {},
         when(use(1), iconFrame(6, 3))},
        {14,
         "panel4_mc",
         "close4_mc",
         at("bookme", {opener("", 2, open(17)), pickupClip(2, {15})}),
         {},
         when(open(17), iconFrame(14, 3))},
        {15, "panel5_mc", "close5_mc", {}, {}, set(cl(10))},
    };
}

}  // namespace
}  // namespace office

LevelPlan level2() {
    return {
        .number = 2,
        .views = office::views(),
        .rules = office::rules(),
        .removals = {{.number = 1, .item = 9, .guard = fr(1), .needs = open(7)},
                     {.number = 2, .item = 6, .guard = fr(2), .needs = open(9)},
                     {.number = 3, .item = 10, .guard = fr(3), .needs = open(4)},
                     {.number = 4, .item = 15, .guard = fr(6), .needs = open(6)}},
        .panels = office::panels(),
        .onPickup = {{15, {set(fr(5)), spend(14)}}},  // the emptied book is put away
    };
}

}  // namespace plumwick
