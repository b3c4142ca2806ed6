/*
 * Builds the small behaviours of props by combining engine steps, mostly by tying an effect to a
 * frame of the clip. Nearly all of it is composition: the functions return steps and touch no clip
 * until those are run. Larger props are made from smaller ones here, so a change to `turnsTo` or
 * `itemDisplayClip` reaches their users too.
 */
#include "clips/props.h"

#include <array>

namespace plumwick {
namespace {

// Makes one step per value, in order, and joins them into one; an empty list gives a step with no
// parts.
template <typename Values, typename MakeStep>
Step forEach(const Values& values, MakeStep makeStep) {
    std::vector<Step> steps;
    steps.reserve(values.size());
    for (const auto& value : values) steps.push_back(makeStep(value));
    return Step(steps);
}

}  // namespace

Step pickupClip(int frame, const std::vector<int>& items) {
    return onFrame(frame, forEach(items, [](int item) { return offer(item); }));
}

Step itemDisplayClip(int frame, const std::vector<int>& items) {
    return onFrame(frame, forEach(items, display));
}

Step compartment(const std::string& name, const Condition& opened, const std::vector<int>& items, int frame) {
    // The items are wired to the frame before the clip may be sent there.
    return ifThere(name, {itemDisplayClip(frame, items), stateDisplayClip(opened, frame)});
}

Step timedAnimationClip(int first, int last, Duration step) {
    std::vector<Step> steps;
    // Going from 2 to 4 wires frames 2 and 3, each leading to the next. Frame 4 gets no step, so
    // the clip rests there.
    for (int frame = first; frame < last; ++frame) {
        // If something else has moved the clip meanwhile, a late step must not pull it back.
        steps.push_back(onFrame(frame, after(step, when(showsFrame("", frame), send("", frame + 1)))));
    }
    return Step(steps);
}

Step timedRevealClip(int last, Duration step, const std::vector<int>& items) {
    return {timedAnimationClip(2, last, step), pickupClip(last, items)};
}

Step twinkles(Duration period) {
    // The first round has no delay; with a period of two seconds the plays start at 0, 2, 4, 6 and
    // 8 seconds.
    return forEach(std::array{0, 1, 2, 3, 4},
                   [period](int round) { return after(round * period, play("", 1)); });
}

Step useTargetClip(int frame, int number) { return onFrame(frame, target(number)); }

// The clip has to reach `last`, as nothing else in this step lifts the block.
Step blockingStretch(int first, int last) { return {onFrame(first, block()), onFrame(last, unblock())}; }

Step opener(const std::string& button, int frame, const Flag& opened) {
    return onFrame(1, onClick(button, {send("", frame), set(opened)}));
}

Step turnsTo(int frame, const std::string& button, int next) {
    // The frame is checked again at the click, so the click does nothing once the clip has moved
    // on.
    return onFrame(frame, onClick(button, when(showsFrame("", frame), send("", next))));
}

Step stepper(const std::string& button, int last) {
    // One handler serves all the frames because it reads the current frame when clicked. With
    // `last` 3, two clicks lead from 1 to 3 and a third does nothing.
    const Step wire = onClick(button, [last](const Scene& scene) {
        if (scene.self.frame() < last) scene.self.gotoAndStop(scene.self.frame() + 1);
    });
    std::vector<Step> steps;
    for (int frame = 1; frame < last; ++frame) steps.push_back(onFrame(frame, wire));
    return Step(steps);
}

Step iconStateSwitch(int item, const std::vector<IconState>& states) {
    return forEach(
        states, [item](IconState state) { return onFrame(state.frame, iconFrame(item, state.iconFrame)); });
}

Step unfolds(int item, const std::string& button) {
    return {turnsTo(1, button, 2), iconStateSwitch(item, {{2, 2}})};
}

// Does nothing unless the condition on `inside` holds when the step runs.
Step putAwayOnceEmpty(int item, int inside, const Flag& guard) {
    return when(th(inside), {set(guard), spend(item)});
}

Step viewJumpClip(int frame, const std::string& button, const std::string& view) {
    return onFrame(frame, link(button, view));
}

Step stateDisplayClip(const Condition& happened, int frame) { return when(happened, send("", frame)); }

}  // namespace plumwick
