/*
 * Lets a plan be written as values: conditions test a scene, and steps act on one. Both combine
 * into larger ones that hold copies of their parts, so temporaries can be used freely.
 */
#include "engine/script.h"

#include <cstdint>

#include "engine/level.h"

namespace plumwick {

Clip& Scene::clip(std::string_view path) const {
    if (path.empty()) return self;
    // The scene's own clip comes before the whole level, so a name used in both places means the
    // nearer one.
    if (Clip* found = self.find(path)) return *found;
    if (Clip* found = level.root().find(path)) return *found;
    return self.child(path);  // throws, naming the place where it was wanted
}

Condition::Condition(Flag flag)
    : test_([flag = std::move(flag)](const Scene& scene) { return scene.level.flag(flag.name); }) {}

Condition operator!(const Condition& condition) {
    return [=](const Scene& scene) { return !condition.holds(scene); };
}

Condition operator&&(const Condition& first, const Condition& second) {
    return [=](const Scene& scene) { return first.holds(scene) && second.holds(scene); };
}

Condition operator||(const Condition& first, const Condition& second) {
    return [=](const Scene& scene) { return first.holds(scene) || second.holds(scene); };
}

Step::Step(std::initializer_list<Step> steps) : Step(std::vector<Step>(steps)) {}

Step::Step(std::vector<Step> steps)
    : Step([steps = std::move(steps)](const Scene& scene) {
          // Runs the steps straight through; whatever must wait for a tween belongs in its arrival
          // step.
          for (const Step& step : steps) step.run(scene);
      }) {}

void Step::run(const Scene& scene) const {
    if (action_) (*action_)(scene);
}

Callback Step::boundTo(const Scene& scene) const {
    // Holds the clip weakly, so a late callback for a replaced view does nothing. The level is
    // held by plain reference and must outlive the callback.
    return [step = *this, &level = scene.level, weak = scene.self.weak_from_this()] {
        if (const Clip::Ptr self = weak.lock()) step.run({level, *self});
    };
}

std::string Step::handlerName() const {
    // Named by the action's address, so distinct living actions get distinct names.
    return std::to_string(reinterpret_cast<std::uintptr_t>(action_.get()));
}

}  // namespace plumwick
