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

Step compartment(const Flag& opened, const std::vector<int>& items) {
    return {pickupClip(2, items), stateDisplayClip(opened, 2)};
}

Step farCompartment(const Flag& opened, const std::vector<int>& items) {
    return {itemDisplayClip(2, items), stateDisplayClip(opened, 2)};
}

// The picture frame: empty, then with its tiles in any order, then whole above its open flap.
Step picture(const Step& flap) {
    return {onFrame(2, shuffledPicture({"s", 16})), flap,
            when(open(3), send("", 3), stateDisplayClip(use(1), 2))};
}

Step ifInView(const std::string& name, const Step& step) {
    return when([name](const Scene& scene) { return scene.self.find(name) != nullptr; }, at(name, step));
}

// Sets whichever far copies a view shows: a main view all of its room's, a close-up those at its edges.
Step farCopies() {
    return {ifInView("seat", stateDisplayClip(chairMoved(), 2)),
            ifInView("fir", farCompartment(open(1), {1, 5})),  // the desk's left door
            ifInView("sec", farCompartment(open(4), {4})),     // and its right one
            ifInView("plt", farCompartment(open(2), {2})),     // the model school
            ifInView("far_comp.com", farComputer()),
            ifInView("nu", farCompartment(open(5), {6})),  // the key cabinet
            ifInView("pp", picture(itemDisplayClip(3, {3}))),
            ifInView("far_door", stateDisplayClip(use(6), 2))};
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
         {linkUntil(open(1), "fff", "zoom8"), at("calen", compartment(open(1), {1, 5})),
          linkUntil(open(4), "tyu", "zoom17"), at("sitt", compartment(open(4), {4}))}},
        {"zoom8", "zoom7", at("puzp1", puzp1())},
        {"zoom17", "zoom7", at("puzp4", puzp4())},
        // The model school.
        {"zoom9", "bg1", {linkUntil(open(2), "saw", "zoom10"), at("plt1", compartment(open(2), {2}))}},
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
        {"zoom18", "bg2", {linkUntil(open(5), "tre", "zoom19"), at("mer", compartment(open(5), {6}))}},
        {"zoom19", "zoom18", at("puzp5", puzp5())},
        // The way out.
        {"zoom20", "bg2", link("uio", "zoom21")},
        {"zoom21", "zoom20",
         at("place3.dd", {useTargetClip(1, 3), timedAnimationClip(2, 4, 300ms),
                          onFrame(4, endBehindBlocker()), stateDisplayClip(use(6), 2)})},
    };
}

std::vector<View> views() {
    std::vector<View> all;
    for (const std::vector<View>& room : {classroom(), cloakroom()}) {
        for (const View& view : room) all.push_back({view.label, view.parent, {view.entry, farCopies()}});
    }
    return all;
}

std::vector<UseRule> rules() {
    return {
        {.item = 2, .target = 1, .sets = use(1), .effect = {send("place1", 2), hide("hitstobj1")}},
        {.item = 3, .target = 2, .sets = use(3), .effect = send("comp.com.cpu.cpp", 3)},
        {.item = 6, .target = 3, .sets = use(6), .effect = send("place3.dd", 2)},
    };
}

// A click opens the book or unrolls the picture, and its icon stays open from then on.
Step opensBy(const std::string& button, int item) {
    return {turnsTo(1, button, 2), iconStateSwitch(item, {{.frame = 2, .iconFrame = 2}})};
}

std::vector<Panel> panels() {
    return {
        {1, "panel1", "close1", at("sketchbook", opensBy("zs1", 1)), {}, {}},
        {4, "panel4", "close4", at("register", {opensBy("mp", 4), turnsTo(2, "mp1", 1)}), {}, {}},
        {5, "panel5", "close5", at("race", opensBy("vvv", 5)), {}, {}},
    };
}

}  // namespace
}  // namespace schoolhouse

LevelPlan level7() {
    return {
        .number = 7,
        .style = twoRoomStyle(),
        .views = schoolhouse::views(),
        .rules = schoolhouse::rules(),
        .removals = {{.number = 2, .item = 1, .guard = fr(2), .needs = open(2)},
                     {.number = 3, .item = 2, .guard = fr(3), .needs = open(3)},
                     {.number = 5, .item = 5, .guard = fr(4), .needs = open(5)}},
        .panels = schoolhouse::panels(),
    };
}

}  // namespace plumwick
