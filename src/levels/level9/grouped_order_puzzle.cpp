/*
 * Checks presses on several groups of buttons against one shared Attempt, which counts how far
 * each group has been lit. Each button handler passes its group's index and its own number to
 * press(), which lights the button or resets everything. The handlers share ownership of the
 * Attempt, and running the step again starts a fresh one.
 */
#include "levels/level9/grouped_order_puzzle.h"

#include <algorithm>

#include "engine/inventory.h"

namespace plumwick::conservatory {
namespace {

/// One visit to the puzzle.
class Attempt {
public:
    explicit Attempt(const GroupedOrderPuzzle& puzzle) : success_(puzzle.success) {
        for (const Series& buttons : puzzle.groups) groups_.push_back({buttons});
    }

    void press(const Scene& scene, std::size_t index, int number) {
        Group& group = groups_.at(index);
        // With two buttons lit, only number 3 is accepted. A finished group accepts none, so
        // pressing it again resets all. The wrong press itself is not counted as a new start.
        if (number != group.lit + 1 || anotherIsUnderWay(group)) {
            reset(scene);
            return;
        }
        group.buttons.at(scene, ++group.lit).setGlow(kHighlight);
        if (std::ranges::all_of(groups_, &Group::done)) success_.run(scene);
    }

    void reset(const Scene& scene) {
        for (Group& group : groups_) {
            while (group.lit > 0) group.buttons.at(scene, group.lit--).setGlow({});
        }
    }

private:
    struct Group {
        Series buttons;
        int lit = 0;

        bool done() const { return lit == buttons.count; }
    };

    bool anotherIsUnderWay(const Group& pressed) const {
        return std::ranges::any_of(groups_, [&](const Group& group) {
            // Groups are compared by address, so the argument must refer to an element of groups_,
            // not to a copy.
            return &group != &pressed && group.lit > 0 && !group.done();
        });
    }

    std::vector<Group> groups_;
    Step success_;
};

}  // namespace

Step groupedOrderPuzzle(const GroupedOrderPuzzle& puzzle) {
    return [puzzle](const Scene& scene) {
        const auto attempt = std::make_shared<Attempt>(puzzle);
        for (std::size_t index = 0; index < puzzle.groups.size(); ++index) {
            puzzle.groups[index].arm(scene, Event::Press, [attempt, index](const Scene& s, int n) {
                attempt->press(s, index, n);
            });
        }
        puzzle.resets.arm(scene, Event::Press, [attempt](const Scene& s, int) { attempt->reset(s); });
    };
}

}  // namespace plumwick::conservatory
