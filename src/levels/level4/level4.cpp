#include "levels/level4/level4.h"

#include "clips/exit_door.h"
#include "clips/props.h"
#include "levels/level4/darkness.h"
#include "levels/level4/puzzles.h"

namespace plumwick {
namespace printshop {
namespace {

// The strip of figures under the sign lights up once the photocopy was looked at.
Step figureStrip() { return ifThere("dia1", when(cl(9), show(""))); }

// The shop is crowded, so most close-ups show some of their neighbours. This sets whatever a view holds.
Step furnishings() {
    const Step powered = stateDisplayClip(open(2), 2);
    const Step switchedOn = {hide("fg"), send("but2", 2), send("lbox.ind", 2)};
    return {ifThere("lamps", powered),
            ifThere("lightbox", powered),
            ifThere("standby", powered),
            ifThere("press", {powered, display(4)}),
            ifThere("ebbox", {stateDisplayClip(use(1), 4), when(open(2), switchedOn)}),
            compartment("cuckoo_clock", open(1), {2}),
            compartment("cu1", open(4), {5}),
            compartment("cu2", open(5), {7}),
            compartment("cu3", open(6), {1}),
            compartment("xerox", open(10), {8}),
            ifThere("dia", stateDisplayClip(open(11), 2)),
            figureStrip(),
            ifThere("fdoor", stateDisplayClip(use(2) && !open(13), 2))};
}

Step mainView() {
    const std::vector<std::string> bg1array{"zoom2",  "zoom3",  "zoom4",  "zoom6",  "zoom8", "zoom10",
                                            "zoom12", "zoom16", "zoom20", "zoom22", "zoom19"};
    // The solved sign has something new to show, and flashes to say so.
    return {hitAreas("hit", bg1array), link("fanlight", "zoom19", Event::Press),
            when(open(11), at("flash", twinkles(1400ms)))};
}

Step doorView() {
    return {linkUntil(open(13), "zss5", "zoom21"),
            at("fdoor", {onFrame(3, endWithoutControls()), stateDisplayClip(open(13), 3)})};
}

std::vector<View> views() {
    return {
        {"bg1", "", mainView()},
        {"zoom2", "bg1", set(cl(1))},  // the printing block
        {"zoom3", "bg1", set(cl(2))},  // the wiring plan
        {"zoom4",
         "bg1",
         {linkUntil(open(1), "zss1", "zoom24"), when(open(1), link("zs8", "zoom5"), hide("zs8"))}},
        {"zoom5", "zoom4", at("cuckoo_clock", pickupClip(2, {2}))},
        {"zoom6", "bg1",
         at("ebbox", {useTargetClip(1, 1), timedAnimationClip(2, 4, 300ms), viewJumpClip(4, "fg", "zoom7")})},
        {"zoom7", "zoom6", {at("solve2", solve2()), expect("bg1")}},
        {"zoom8", "bg1", when(open(2), offer(4))},  // without power the press will not let go of the parcel
        {"zoom10", "bg1", set(cl(4))},              // the light box
        {"zoom11", "zoom12", at("solve3", solve3())},
        {"zoom12",
         "bg1",
         {linkUntil(open(4), "zss2", "zoom11"), linkUntil(open(5), "zss3", "zoom13"),
          at("cu1", pickupClip(2, {5})), at("cu2", pickupClip(2, {7}))}},
        {"zoom13", "zoom12", at("solve4", solve4())},
        {"zoom15", "zoom16", at("solve5", solve5())},
        {"zoom16", "bg1", {linkUntil(open(6), "zss4", "zoom15"), at("cu3", pickupClip(2, {1}))}},
        {"zoom19", "bg1", doorView()},
        {"zoom20", "bg1", when(!open(11), at("dia", solve6()))},
        {"zoom21", "zoom19", at("fdoor", exitKeypad())},
        {"zoom22",
         "bg1",
         {when(open(2), onClick("zss6", {set(open(10)), send("xerox", 2), play("scan", 2)})),
          at("xerox", pickupClip(2, {8}))}},
        {"zoom24", "zoom4", {at("solve1", solve1()), expect("zoom5")}},
    };
}

std::vector<Panel> panels() {
    return {
        // The proof book.
        panelMc(7, 1, at("bookm", opener("", 2, open(7))), when(open(7), iconFrame(7, 2))),
        // The parcel, and the leaflet inside it.
        panelMc(4, 2, at("booj", {opener("", 2, open(8)), pickupClip(2, {3})}),
                when(open(8), iconFrame(4, 2))),
        panelMc(3, 3, at("booja", opener("", 4, open(9))), when(open(9), iconFrame(3, 4))),
        // The tin.
        panelMc(5, 4, {opener("lid", 2, open(12)), pickupClip(2, {9})}, when(open(12), iconFrame(5, 3))),
        // The photocopy, and the stencil from the tin.
        panelMc(8, 5, {}, {set(cl(9)), inLevel(figureStrip())}),
        panelMc(9, 6, {}, set(cl(10))),
    };
}

}  // namespace
}  // namespace printshop

LevelPlan level4() {
    return {
        .number = 4,
        .style = {.startDelay = 10ms},
        .views = printshop::views(),
        .furnishings = printshop::furnishings(),
        .rules = {{.item = 2, .target = 1, .sets = use(1), .effect = send("ebbox", 2)},
                  {.item = 1, .target = 2, .sets = use(2), .effect = {send("fdoor", 2), interAd()}}},
        .removals = {{.number = 1, .item = 3, .guard = fr(2), .needs = open(5)},
                     {.number = 2, .item = 7, .guard = fr(3), .needs = open(6)},
                     {.number = 3, .item = 8, .guard = fr(4), .needs = open(11)},
                     {.number = 4, .item = 9, .guard = fr(7), .needs = open(13)},
                     {.number = printshop::kFreef, .item = printshop::kTorch, .guard = fr(71)}},
        .panels = printshop::panels(),
        // The wrapping and the emptied tin are put away.
        .onPickup = {{3, {set(fr(1)), spend(4)}}, {9, {set(fr(5)), spend(5)}}},
        .onSelect = {{printshop::kTorch, printshop::lightTorch}},
        .start = printshop::giveTorch,
        .overlay = "darkness",
    };
}

}  // namespace plumwick
