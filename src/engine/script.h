// The two kinds of value that a level is described with: conditions and steps.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace plumwick {

class Level;

/// One of a level's Booleans, by name. All are false when the level is made.
struct Flag {
    std::string name;
};

inline Flag th(int item) { return {numbered("th", item)}; }  ///< the item was taken
inline Flag use(int n) { return {numbered("use", n)}; }      ///< an item was used on its target
inline Flag open(int n) { return {numbered("open", n)}; }    ///< something was opened or solved
inline Flag cl(int n) { return {numbered("cl", n)}; }        ///< a clue was seen
inline Flag fr(int n) { return {numbered("fr", n)}; }        ///< a spent item was removed
inline Flag gap(int n) { return {numbered("gap", n)}; }      ///< a device got one step further
inline Flag pv(int n) { return {numbered("pv", n)}; }        ///< an order puzzle got this far

/// Where a step runs: in a level, on behalf of one of its clips.
struct Scene {
    Level& level;
    Clip& self;

    /// The clip so named inside `self` or, failing that, anywhere in the level. "" is `self`.
    Clip& clip(std::string_view path) const;
    Scene at(std::string_view path) const { return {level, clip(path)}; }
};

/// A test of the level's state. A flag is one; the empty condition always holds.
class Condition {
public:
    Condition() = default;
    Condition(Flag flag);  // NOLINT(google-explicit-constructor)
    template <std::predicate<const Scene&> Test>
    Condition(Test test) : test_(std::move(test)) {}  // NOLINT(google-explicit-constructor)

    bool holds(const Scene& scene) const { return !test_ || test_(scene); }

private:
    std::function<bool(const Scene&)> test_;
};

Condition operator!(const Condition& condition);
Condition operator&&(const Condition& first, const Condition& second);
Condition operator||(const Condition& first, const Condition& second);

/// Something that happens in a scene. Braces make one step of several; a lambda is a step too.
class Step {
public:
    Step() = default;
    Step(std::initializer_list<Step> steps);
    explicit Step(std::vector<Step> steps);
    template <std::invocable<const Scene&> Action>
    Step(Action action)  // NOLINT(google-explicit-constructor)
        : action_(std::make_shared<std::function<void(const Scene&)>>(std::move(action))) {}

    void run(const Scene& scene) const;
    /// The step as a handler. It does nothing once the scene's clip is gone.
    Callback boundTo(const Scene& scene) const;
    /// The same for every copy of a step, so that wiring it again binds nothing more.
    std::string handlerName() const;

private:
    std::shared_ptr<const std::function<void(const Scene&)>> action_;
};

}  // namespace plumwick
