#include "levels/level3/furniture.h"

#include "clips/props.h"

namespace plumwick::parlour {
namespace {

// The room is crowded, so each close-up catches a different few of its neighbours.
Step ifInView(const std::string& name, const Step& step) {
    return [=](const Scene& scene) {
        if (Clip* clip = scene.self.find(name)) step.run({scene.level, *clip});
    };
}

Step compartment(const std::string& name, const Flag& opened, int frame, int item) {
    return ifInView(name, {itemDisplayClip(frame, {item}), stateDisplayClip(opened, frame)});
}

Step compartments() {
    return {compartment("opb", open(1), 2, 4),       // the casket
            compartment("clock_mc", open(3), 2, 9),  // behind the longcase clock's dial
            compartment("cu1", open(5), 2, 7),       // the cabinet: upper left,
            compartment("cu2", use(2), 3, 1),        // upper right,
            compartment("cp1", open(6), 2, 6),       // lower left
            compartment("cp2", open(9), 2, 8),       // and lower right
            compartment("puzzz", open(10), 2, 3),    // the wall safe, near
            compartment("puzzze", open(10), 2, 3)};  // and far
}

Step fuseBox() {
    const Step mended{send("fus.fe1", 2), send("fus.fe2", 3), send("fus.fe3", 3), send("indd.ind", 2)};
    return ifInView("fusebox", {onFrame(3, when(open(8), mended)), stateDisplayClip(use(3), 3)});
}

// The chandelier, the two sconces, the lamp over the door, the light that they all give,
// and the keypad's pilot lamp.
Step electricLights() {
    std::vector<Step> lights;
    for (const char* name : {"li1", "li2", "li3", "li4", "li5", "pilot"})
        lights.push_back(ifInView(name, stateDisplayClip(open(8), 2)));
    return Step(lights);
}

}  // namespace

Step furniture() {
    return {compartments(),
            ifInView("teatable", {display(5), when(th(5), hide("sh"))}),  // the phone and its shadow
            ifInView("mag", display(2)),
            ifInView("light", when(open(4), send("", 3), stateDisplayClip(use(1), 2))),
            ifInView("swipe", stateDisplayClip(use(4), 3)),
            fuseBox(),
            electricLights()};
}

}  // namespace plumwick::parlour
