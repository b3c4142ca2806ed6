// A piece has one name in its own close-up and may have another wherever else it is seen.
#include "levels/level1/furniture.h"

#include "clips/props.h"
#include "levels/level1/flags.h"

namespace plumwick::flat {
namespace {

Step computer(const std::string& name) {
    return ifThere(name, {stateDisplayClip(mnb(), 2), when(h(1), send("press_btn", 2))});
}

Step shapeBoard(const std::string& name) {
    return {ifThere(name, {when(h(7), send("a7_mc", 2)), when(h(5), send("a5_mc", 2)),
                           when(h(4), send("a4_mc", 2))}),
            compartment(name, c(4), {9, 11})};
}

Step airConditioner(const std::string& name) {
    return {ifThere(name, stateDisplayClip(h(1), 2)), compartment(name, h(11), {13}, 4)};
}

// Each shutter wants a knob; behind them lies the blue parcel.
Step bedCupboard() {
    return {when(h(12), {send("bedsh1_mc", 2), hide("hitstobj14")}),
            when(h(21), {send("bedsh2_mc", 2), hide("hitstobj15")}),
            onFrame(2, compartment("blue_mc", h(15), {23}, 3)), stateDisplayClip(c(12), 2)};
}

Step livingSide() {
    return {displayIfThere(1),  // the umbrella
            displayIfThere(2),  // the diary
            displayIfThere(3),  // the note in the basket
            {computer("computer_mc"), computer("computer")},
            {compartment("pbed_mc", h(14), {5}, 4), compartment("bench_mc", h(14), {5}, 4)},
            {shapeBoard("shapedraw_mc"), shapeBoard("shaDra_mc")},
            {ifThere("fish_mc", stateDisplayClip(h(9), 3)), compartment("bgfish", h(9), {8, 10})},
            {compartment("eph_mc", h(13), {}), compartment("bgego", h(13), {})},             // the elephant
            {compartment("ddraw_mc", c(21), {12, 21}), compartment("hu", c(21), {12, 21})},  // under the tank
            ifThere("reader_lamp", stateDisplayClip(h(17), 2))};
}

Step bedroomSide() {
    return {
        displayIfThere(19),  // the suitcase
        {airConditioner("ac_mc"), airConditioner("hit16")},
        {compartment("draw_mc", open(1), {4}), compartment("bookf", open(1), {4})},  // the chest's top drawer
        {compartment("nodraw_mc", c(2), {14}), compartment("nod_mc", c(2), {14})},   // and its bottom one
        {compartment("berow_mc", c(15), {15}), compartment("bro", c(15), {15})},     // the linen press
        compartment("downdraw_mc", h(16), {18}),                                     // and its drawer
        ifThere("bedsh_mc", bedCupboard()),
        ifThere("dirf_mc", when(c(20), send("", 3), stateDisplayClip(h(20), 2))),  // the tiled map
        compartment("box_mc", h(22), {16}, 5)};                                    // the trophy shelf
}

}  // namespace

Step furniture() { return {livingSide(), bedroomSide()}; }

}  // namespace plumwick::flat
