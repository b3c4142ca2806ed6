#include "levels/level3/furniture.h"

#include "clips/props.h"

namespace plumwick::parlour {
namespace {

Step compartments() {
    return {compartment("opb", open(1), {4}),       // the casket
            compartment("clock_mc", open(3), {9}),  // behind the longcase clock's dial
            compartment("cu1", open(5), {7}),       // the cabinet: upper left,
            compartment("cu2", use(2), {1}, 3),     // upper right,
            compartment("cp1", open(6), {6}),       // lower left
            compartment("cp2", open(9), {8}),       // and lower right
            compartment("puzzz", open(10), {3}),    // the wall safe, near
            compartment("puzzze", open(10), {3})};  // and far
}

Step fuseBox() {
    const Step mended{send("fus.fe1", 2), send("fus.fe2", 3), send("fus.fe3", 3), send("indd.ind", 2)};
    return ifThere("fusebox", {onFrame(3, when(open(8), mended)), stateDisplayClip(use(3), 3)});
}

// The chandelier, the two sconces, the lamp over the door, the light that they all give,
// and the keypad's pilot lamp.
Step electricLights() {
    std::vector<Step> lights;
    for (const char* name : {"li1", "li2", "li3", "li4", "li5", "pilot"})
        lights.push_back(ifThere(name, stateDisplayClip(open(8), 2)));
    return Step(lights);
}

}  // namespace

Step furniture() {
    return {compartments(),
            ifThere("teatable", {display(5), when(th(5), hide("sh"))}),  // the phone and its shadow
            ifThere("blind", stateDisplayClip(cl(1), 2)),  // over the picture; once raised, it stays up
            ifThere("mag", display(2)),
            ifThere("light", when(open(4), send("", 3), stateDisplayClip(use(1), 2))),
            ifThere("swipe", stateDisplayClip(use(4), 3)),
            fuseBox(),
            electricLights()};
}

}  // namespace plumwick::parlour
