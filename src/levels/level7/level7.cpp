#include "levels/level7/level7.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "clips/swap_tile_puzzle.h"
#include "levels/level7/computer.h"
#include "levels/level7/puzzles.h"

namespace plumwick {
namespace schoolhouse {
namespace {

/// There is no item 11: this says that the armchair was pushed aside.
Flag chairMoved() { return th(11); }

// The picture frame: empty, then with its tiles in any order, then whole above its open flap.
Step picture(const Step& flap) {
    return {onFrame(2, shuffledPicture({"s", 16})), flap,
            when(open(3), send("", 3), stateDisplayClip(use(1), 2))};
}

// A piece has one name in its own close-up and another wherever else it is seen.
Step furnishings() {
    return {ifThere("seat", stateDisplayClip(chairMoved(), 2)),
            compartment("fir", open(1), {1, 5}),  // the desk's left door
            compartment("sec", open(4), {4}),     // and its right one
            compartment("plt", open(2), {2}),     // the model school
            compartment("calen", open(1), {1, 5}),
            compartment("sitt", open(4), {4}),
            compartment("plt1", open(2), {2}),
            compartment("mer", open(5), {6}),
            ifThere("far_comp.com", farComputer()),
            compartment("nu", open(5), {6}),  // the key cabinet
            ifThere("pp", picture(itemDisplayClip(3, {3}))),
            ifThere("far_door", stateDisplayClip(use(6), 2))};
}

std::vector<View> classroom() {
    const std::vector<std::string> bg1array{"zoom7", "zoom7", "zoom13", "zoom1", "zoom1", "zoom9"};
    return {
        {"bg1", "", {link("next_btn", "bg2", Event::Press), hitAreas("hit", bg1array)}},
        // The reading corner, with its armchair and its window.
        {"zoom1", "bg1", {link("ccc", "zoom2"), link("sss", "zoom6")}},
        {"zoom2", "zoom1", link("ccc1", "zoom4")},
        {"zoom4",
         "zoom2",
         {onClick("ccc4", send("chair", 2)),
          at("chair", {onFrame(2, set(chairMoved())), stateDisplayClip(chairMoved(), 2)})}},
        {"zoom6", "zoom1", {}},
        // The teacher's desk.
        {"zoom7",
         "bg1",
         {linkUntil(open(1), "fff", "zoom8"), at("calen", pickupClip(2, {1, 5})),
          linkUntil(open(4), "tyu", "zoom17"), at("sitt", pickupClip(2, {4}))}},
        {"zoom8", "zoom7", at("puzp1", puzp1())},
        {"zoom17", "zoom7", at("puzp4", puzp4())},
        // The model school.
        {"zoom9", "bg1", {linkUntil(open(2), "saw", "zoom10"), at("plt1", pickupClip(2, {2}))}},
        {"zoom10", "zoom9", at("puzp2", puzp2())},
        // The computer. In the last view the lesson has taken the place of its button.
        {"zoom13", "bg1", link("cft", "zoom14")},
        {"zoom14", "zoom13", {link("swq", "zoom15"), at("comp.com", wholeComputer())}},
        {"zoom15", "zoom14", at("comp.com", computerScreen())},
        {"zoom22", "zoom15", at("comp.com", {computerScreen(), hide("jjj")})},
    };
}

std::vector<View> cloakroom() {
    const std::vector<std::string> bg2array{"zoom18", "zoom20", "zoom11"};
    return {
        {"bg2", "", {link("prev_btn", "bg1", Event::Press), hitAreas("hitj", bg2array)}},
        // The tile picture.
        {"zoom11", "bg2", {linkUntil(open(3), "der", "zoom12"), at("men", picture(pickupClip(3, {3})))}},
        {"zoom12",
         "zoom11",
         {when(use(1), hide("hitstobj1"), target(1)),
          at("place1", {onFrame(2, at("puzp3", puzp3())), stateDisplayClip(use(1), 2)})}},
        // The key cabinet.
        {"zoom18", "bg2", {linkUntil(open(5), "tre", "zoom19"), at("mer", pickupClip(2, {6}))}},
        {"zoom19", "zoom18", at("puzp5", puzp5())},
        // The way out.
        {"zoom20", "bg2", link("uio", "zoom21")},
        {"zoom21", "zoom20",
         at("place3.dd", {useTargetClip(1, 3), timedAnimationClip(2, 4, 300ms),
                          onFrame(4, endBehindBlocker()), stateDisplayClip(use(6), 2)})},
    };
}

std::vector<View> views() {
    std::vector<View> all = classroom();
    for (const View& view : cloakroom()) all.push_back(view);
    return all;
}

std::vector<UseRule> rules() {
    return {
        {.item = 2, .target = 1, .sets = use(1), .effect = {send("place1", 2), hide("hitstobj1")}},
        {.item = 3, .target = 2, .sets = use(3), .effect = send("comp.com.cpu.cpp", 3)},
        {.item = 6, .target = 3, .sets = use(6), .effect = send("place3.dd", 2)},
    };
}

std::vector<Panel> panels() {
    return {
        panel(1, 1, at("sketchbook", unfolds(1, "zs1"))),
        panel(4, 4, at("register", {unfolds(4, "mp"), turnsTo(2, "mp1", 1)})),
        panel(5, 5, at("race", unfolds(5, "vvv"))),
    };
}

}  // namespace
}  // namespace schoolhouse

LevelPlan level7() {
    return {
        .number = 7,
        .style = twoRoomStyle(),
        .views = schoolhouse::views(),
        .furnishings = schoolhouse::furnishings(),
        .rules = schoolhouse::rules(),
        .removals = {{.number = 2, .item = 1, .guard = fr(2), .needs = open(2)},
                     {.number = 3, .item = 2, .guard = fr(3), .needs = open(3)},
                     {.number = 5, .item = 5, .guard = fr(4), .needs = open(5)}},
        .panels = schoolhouse::panels(),
    };
}

}  // namespace plumwick
