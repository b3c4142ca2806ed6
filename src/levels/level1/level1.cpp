/*
 * Assembles the plan of level 1 from its style, use rules, panels, pickup steps and start step,
 * with the views and furnishings built elsewhere. Flags tie the parts together: using an item sets
 * one, and the panels, views and furniture read it to choose a clip's frame or what can be tapped.
 */
#include "levels/level1/level1.h"

#include "clips/props.h"
#include "clips/puzzle_clip.h"
#include "engine/level.h"
#include "levels/level1/flags.h"
#include "levels/level1/furniture.h"
#include "levels/level1/puzzles.h"
#include "levels/level1/views.h"

namespace plumwick {
namespace flat {
namespace {

// The taken prefix must agree with t() in flags.h, which the views test directly, and the pickup
// names with the `sobj` paths written out there. Targets still act on click and paging stays
// pagingA, as neither is set here.
Style style() {
    return {.startDelay = std::nullopt,
            .pickupEvent = Event::Press,
            .panels = {.parked = {580, 1500},
                       .entersFrom = Point{580, 1500},
                       .closeEvent = Event::Press,
                       .keepsSelection = true},
            .pickupPrefix = "sobj",
            .pickupSuffix = "_mc",
            .takenPrefix = "t",
            .iconPrefix = "obj",
            .backButton = "bck_btn",
            .panelBlocker = "panelStop_mc",
            .stopBlocker = "stopAction_mc"};
}

// The three pieces may come in any order, as each use checks for all of them. With 7 and 4 placed,
// using 5 on hole 4 completes the set, but only if h(5) is already set when the effect runs.
UseRule shapeRule(int item, int hole) {
    const Step boardCheck = when(h(7) && h(5) && h(4), {set(c(4)), send("shapedraw_mc", 2), interAd()});
    return {item, hole, h(item), {send(numbered("a", item) + "_mc", 2), boardCheck}};
}

// The two knobs are alike, so the flag goes by the shutter.
UseRule knobRule(int item, int spot) {
    // Knob 21 on spot 14 sets h(12) and opens `bedsh1_mc`, and knob 12 on spot 15 then sets h(21).
    // The furniture reads these flags as shutters, so naming them by knob would open the wrong
    // one.
    const bool left = spot == 14;
    const Step bedCheck = when(h(12) && h(21), {set(c(12)), send("bedsh_mc", 2)});
    return {item,
            spot,
            h(left ? 12 : 21),
            {hide(numbered("hitstobj", spot)), send(left ? "bedsh1_mc" : "bedsh2_mc", 2), bedCheck}};
}

// The rule for the card sets only "swiping". h(17), which the exit keypad waits for, is set when
// the 1.5 second slide ends, together with the return of the back button that the rule hid.
void swipeCard(const Scene& scene) {
    const Step cardfuns = {hide("card_mc"), set(h(17)), send("reader_lamp", 2), showBack()};
    Clip& card = scene.clip("card_mc");
    card.gotoAndStop(2);
    card.tween(1500ms, {{&Pose::y, 410}}, cardfuns.boundTo(scene));
}

// Where a use hides the back button, taking what it uncovers or the end of its animation brings it back.
std::vector<UseRule> rules() {
    // A last field, where given, is a condition for the use: the screwdriver needs `ac_mc` on
    // frame 2, and the scissors need the cupboard on frame 2, which takes both knobs.
    return {
        {14, 1, h(14), {hideBack(), send("pbed_mc", 2)}},  // the wool lures the cat
        shapeRule(7, 2),
        shapeRule(4, 3),
        shapeRule(5, 4),
        {9, 5, h(9), {hideBack(), send("fish_mc", 2)}},                                // the net
        {8, 6, h(8), {hide("hitstobj6"), send("book_mc", 2)}},                         // the diary's key
        {20, 7, h(20), {hide("hitstobj7"), send("dirf_mc", 2)}},                       // the missing tile
        {11, 8, h(11), send("ac_mc", 3), showsFrame("ac_mc", 2)},                      // the screwdriver
        {13, 9, h(13), send("eph_mc", 2)},                                             // the saddle cloth
        {22, 10, h(22), {hideBack(), send("awards_mc", 2)}},                           // the trophy
        {16, 11, h(16), {hideBack(), send("downdraw_mc", 2)}},                         // the handle
        {15, 12, h(15), {hideBack(), send("blue_mc", 2)}, showsFrame("bedsh_mc", 2)},  // the scissors
        {17, 13, Flag{"swiping"}, {hideBack(), swipeCard}},
        knobRule(12, 14),
        knobRule(21, 14),
        knobRule(12, 15),
        knobRule(21, 15),
    };
}

void resetSuitcaseWheels(const Scene& scene) { Series{"r", 4, "_mc"}.sendAllTo(scene, 1); }

// Items 1, 2, 19 and 23 hold another item, and the onPickup list spends the holder once that is
// taken. Their icons follow flags: the suitcase shows frame 2 until c(19) is set and frame 3 from
// then on.
std::vector<Panel> panels() {
    const Step umbrella = {onPress("", {set(c(3)), send("", 2)}), pickupClip(2, {7})};
    return {
        {3, "pan_mc", "close_mc", {}, set(c(1)), iconFrame(3, 2)},
        {1, "pan2_mc", "close2_mc", at("umb_mc", umbrella), {}, when(c(3), iconFrame(1, 2))},
        {2,
         "pan1_mc",
         "close1_mc",
         {target(6), at("book_mc", timedRevealClip(3, 400ms, {20}))},
         when(h(8), send("book_mc", 3)),
         when(h(8), iconFrame(2, 3))},
        {19, "pan3_mc", "close3_mc", at("suit_mc", {suitcaseLock(), pickupClip(2, {22})}),
         when(!c(19), resetSuitcaseWheels), when(c(19), iconFrame(19, 3), iconFrame(19, 2))},
        {10, "pan4_mc", "close4_mc", {}, set(c(10)), iconFrame(10, 2)},
        {18, "pan5_mc", "close5_mc", {}, set(c(18)), iconFrame(18, 2)},
        {23, "pan6_mc", "close6_mc", {fishBox(), pickupClip(2, {17})}, {}, when(c(17), iconFrame(23, 2))},
    };
}

// It stands on the strip under the room, where nobody takes it for part of a puzzle.
void addLinkButton(const Scene& scene) {
    Level& level = scene.level;
    level.addHidden(level.artOf("link"), "link_mc").setVisible(true);
    // onClick only builds a step, so it has to be run here to wire the button.
    onClick("escape_btn", [](const Scene& clicked) { clicked.level.host().openMakerSearch(); }).run(scene);
}

}  // namespace
}  // namespace flat

// The items with showBack in onPickup are those the views wire with awaitedPickup. Keep the two in
// step, or the back button stays hidden after the item is taken.
LevelPlan level1() {
    return {
        .number = 1,
        .style = flat::style(),
        .views = flat::views(),
        .furnishings = flat::furniture(),
        .rules = flat::rules(),
        .panels = flat::panels(),
        // Four things come out of another, which is then put away.
        .onPickup = {{7, spend(1)},
                     {17, spend(23)},
                     {20, spend(2)},
                     {22, spend(19)},
                     {5, showBack()},
                     {16, showBack()},
                     {18, showBack()},
                     {23, showBack()}},
        .start = flat::addLinkButton,
    };
}

}  // namespace plumwick
