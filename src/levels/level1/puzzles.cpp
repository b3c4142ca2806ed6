#include "levels/level1/puzzles.h"

#include "clips/keypad_clip.h"
#include "clips/props.h"
#include "clips/rotation_puzzle.h"
#include "clips/wheel_lock.h"
#include "levels/level1/flags.h"

namespace plumwick::flat {
namespace {

// The flat's dial locks all open at once, and ask for no ad.
Step dials(const Series& wheels, int frames, const std::vector<int>& answer, const Flag& gate,
           const Flag& opened) {
    return wheelLock({.controls = wheels,
                      .frames = {frames},
                      .answer = answer,
                      .gate = gate,
                      .afterwards = Afterwards::StayLive,
                      .success = {set(opened), send("", 2)}});
}

void lightUpTiles(const Scene& scene) {
    scene.clip("puz_mc").setGlow(Glow{.colour = 0x00FFFF, .blur = 10, .strength = 3, .quality = 3});
}

}  // namespace

// The keys work as soon as the note has been read, even if it is read in front of the computer. The unlocked
// screen has none: a second "OPEN" would hide the back button with the fan button already spent.
Step computer() {
    const Step keys = keypadClip({
        .keys = "g",
        .clear = "clear_mc",
        .display = "swp_txt",
        .limit = 4,
        .code = "4527",
        .accepts = c(1),
        .looksTappable = false,
        .success = {setText("swp_txt", "OPEN"), hideBack(), after(1000ms, {send("", 2), spend(3)})},
    });
    const Step fanButton = onPress("press_btn", when(!h(1), {set(h(1)), jump("s5")}));
    return {onFrame(1, keys), onFrame(2, {set(mnb()), fanButton})};
}

// Plane, train and ship, as on the computer's timetable.
Step chestLock() { return dials({"r", 3, "_mc"}, 10, {6, 3, 10}, mnb(), c(2)); }

// The signs of the three dolls in the cupboard over the bed, largest first.
Step pressLock() { return dials({"s", 3, "_mc"}, 4, {4, 3, 2}, c(12), c(15)); }

// The three stops of the route on the tiled map.
Step tankDrawerLock() { return dials({"d", 3, "_mc"}, 4, {1, 4, 3}, c(20), c(21)); }

// The beads on the elephant's cloth.
Step suitcaseLock() { return dials({"r", 4, "_mc"}, 10, {2, 10, 3, 3}, h(13), c(19)); }

Step tiledMap() {
    return rotationPuzzle(
        UprightRotationPuzzle{.tiles = {"p", 9}, .success = {set(c(20)), lightUpTiles, show("route")}});
}

// The message in the bottle says where each fish swims.
Step fishBox() {
    return rotationPuzzle(SnapRotationPuzzle{.tiles = {"f", 4},
                                             .answer = {180, -90, 180, -90},
                                             .gate = c(10),
                                             .success = {set(c(17)), send("", 2), spend(10)}});
}

// Dead until the card has been swiped and the tickets have been looked at.
Step exitKeypad() {
    return keypadClip({
        .keys = "g",
        .clear = "clear_btn",
        .display = "swp_txt",
        .limit = 4,
        .code = "8159",
        .accepts = h(17) && c(18),
        .success = {setText("swp_txt", "OPEN"), spend(18), hideBack(), after(1000ms, send("fdoor_mc", 2))},
    });
}

}  // namespace plumwick::flat
