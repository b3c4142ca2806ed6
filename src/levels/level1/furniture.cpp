#include "levels/level1/furniture.h"

#include "clips/props.h"
#include "levels/level1/flags.h"

namespace plumwick::flat {
namespace {

// A piece has one name in its own close-up and may have another wherever else it is seen.
Step piece(const std::vector<std::string>& names, const Step& step) {
    return [=](const Scene& scene) {
        for (const std::string& name : names) {
            if (scene.self.find(name)) at(name, step).run(scene);
        }
    };
}

Step compartment(const Condition& opened, int frame, const std::vector<int>& items) {
    return {itemDisplayClip(frame, items), stateDisplayClip(opened, frame)};
}

Step shapeBoard() {
    return {when(h(7), send("a7_mc", 2)), when(h(5), send("a5_mc", 2)), when(h(4), send("a4_mc", 2)),
            compartment(c(4), 2, {9, 11})};
}

// Each shutter wants a knob; behind them lies the blue parcel.
Step bedCupboard() {
    return {when(h(12), {send("bedsh1_mc", 2), hide("hitstobj14")}),
            when(h(21), {send("bedsh2_mc", 2), hide("hitstobj15")}),
            onFrame(2, at("blue_mc", compartment(h(15), 3, {23}))), stateDisplayClip(c(12), 2)};
}

Step livingSide() {
    return {
        piece({"sobj1_mc"}, when(t(1), hide(""))),  // the umbrella
        piece({"sobj2_mc"}, when(t(2), hide(""))),  // the diary
        piece({"db_mc", "buc_mc"}, display(3)),     // the waste paper basket
        piece({"computer_mc", "computer"}, {stateDisplayClip(mnb(), 2), when(h(1), send("press_btn", 2))}),
        piece({"pbed_mc", "bench_mc"}, compartment(h(14), 4, {5})),
        piece({"shapedraw_mc", "shaDra_mc"}, shapeBoard()),
        piece({"fish_mc"}, stateDisplayClip(h(9), 3)),
        piece({"bgfish"}, compartment(h(9), 2, {8, 10})),
        piece({"eph_mc", "bgego"}, stateDisplayClip(h(13), 2)),      // the elephant
        piece({"ddraw_mc", "hu"}, compartment(c(21), 2, {12, 21})),  // the drawer under the tank
        piece({"reader_lamp"}, stateDisplayClip(h(17), 2))};
}

Step bedroomSide() {
    return {piece({"sobj19_mc"}, when(t(19), hide(""))),  // the suitcase
            piece({"ac_mc", "hit16"}, when(h(11), compartment({}, 4, {13}), stateDisplayClip(h(1), 2))),
            piece({"draw_mc", "bookf"}, compartment(open(1), 2, {4})),   // the chest's top drawer
            piece({"nodraw_mc", "nod_mc"}, compartment(c(2), 2, {14})),  // and its bottom one
            piece({"berow_mc", "bro"}, compartment(c(15), 2, {15})),     // the linen press's doors
            piece({"downdraw_mc"}, compartment(h(16), 2, {18})),         // and its drawer
            piece({"bedsh_mc"}, bedCupboard()),
            piece({"dirf_mc"}, when(c(20), send("", 3), stateDisplayClip(h(20), 2))),  // the tiled map
            piece({"box_mc"}, compartment(h(22), 5, {16}))};                           // the trophy shelf
}

}  // namespace

Step furniture() { return {livingSide(), bedroomSide()}; }

}  // namespace plumwick::flat
