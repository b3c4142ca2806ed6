/*
 * Follows one stroke across nine dots, lights the segments it passes and compares them with the
 * answer on release. A press on a dot shows the marker and starts the stroke, and each move looks
 * for newly touched dots. Both the lit segments and the answer are sets of pointers into one
 * table, so comparing addresses is enough. Unless the lock's flag is set by then, the release
 * darkens everything for the next try.
 */
#include "clips/pattern_lock.h"

#include <algorithm>
#include <array>
#include <set>

#include "engine/level.h"

namespace plumwick {
namespace {

// A line between two dots, without direction; `number` is that of its clip in the `a` series.
struct Segment {
    int from;
    int to;
    int number;
};

// In the order in which they are tried when more than two dots are touched.
constexpr std::array<Segment, 20> kSegments{{
    {1, 2, 1},  {1, 4, 7},  {2, 3, 2},  {2, 5, 8},  {3, 6, 9},  {4, 2, 17}, {4, 7, 10},
    {4, 8, 19}, {5, 1, 13}, {5, 3, 14}, {5, 4, 3},  {5, 7, 15}, {5, 8, 11}, {5, 9, 16},
    {6, 2, 18}, {6, 5, 4},  {6, 8, 20}, {6, 9, 12}, {7, 8, 5},  {8, 9, 6},
}};

// Gives the first entry with both ends touched, or null. If 1 and 3 are touched, which no segment
// joins, and then 2, the table yields the line from 1 to 2.
const Segment* segmentAmong(const std::set<int>& dots) {
    const auto* found = std::ranges::find_if(
        kSegments, [&](Segment s) { return dots.contains(s.from) && dots.contains(s.to); });
    return found == kSegments.end() ? nullptr : found;
}

class Stroke : public std::enable_shared_from_this<Stroke> {
public:
    Stroke(const Scene& scene, PatternLock rules) : scene_(scene), rules_(std::move(rules)) {}

    void arm() {
        darken();
        marker().setVisible(false);
        dots_.arm(scene_, Event::Press, [self = shared_from_this()](const Scene&, int) { self->begin(); });
    }

private:
    Clip& marker() const { return scene_.self.child("dra_mc"); }

    void begin() {
        marker().setVisible(true);
        marker().raiseToFront();
        marker().followPointer(true);
        // Tested at once, so that the dot under the press counts before the finger has moved.
        touchDots();
        marker().on(Event::ScreenMove, "stroke", [self = shared_from_this()] {
            self->marker().on(Event::ScreenRelease, "stroke", [self] { self->end(); });
            self->touchDots();
        });
    }

    // The dot just reached stays touched, so the line goes on from it however fast the finger leaves.
    void touchDots() {
        for (int dot = 1; dot <= dots_.count; ++dot) {
            if (!marker().overlaps(dots_.at(scene_, dot))) continue;
            touched_.insert(dot);
            if (const Segment* segment = segmentAmong(touched_)) {
                // Going from 1 to 2 lights segment 1 and leaves only 2 touched, so reaching 3 next
                // lights segment 2 from there.
                touched_ = {dot};
                lit_.insert(segment);
                segments_.at(scene_, segment->number).setAlpha(1);
            }
        }
    }

    void end() {
        marker().setVisible(false);
        marker().followPointer(false);
        marker().off(Event::ScreenMove, "stroke");
        marker().off(Event::ScreenRelease, "stroke");
        // As sets they ignore the order of drawing and repeated lines, but one extra segment
        // spoils the match.
        if (lit_ == answer() && rules_.gate.holds(scene_)) {
            // Set before the success step runs, so that step already finds the lock open.
            scene_.level.setFlag(rules_.opened);
            rules_.success.run(scene_);
        }
        if (!scene_.level.flag(rules_.opened.name)) darken();
    }

    // Turns each neighbouring pair of the path into its segment: {1, 2, 3} gives segments 1 and 2.
    // Each pair must be joined in the table, since a null entry can never be among the lit ones.
    std::set<const Segment*> answer() const {
        std::set<const Segment*> segments;
        for (std::size_t i = 1; i < rules_.path.size(); ++i)
            segments.insert(segmentAmong({rules_.path[i - 1], rules_.path[i]}));
        return segments;
    }

    void darken() {
        touched_.clear();
        lit_.clear();
        for (int n = 1; n <= segments_.count; ++n) segments_.at(scene_, n).setAlpha(0);
    }

    Scene scene_;
    PatternLock rules_;
    Series dots_{"b", 9};
    Series segments_{"a", 20};
    std::set<int> touched_;
    std::set<const Segment*> lit_;
};

}  // namespace

Step patternLock(const PatternLock& lock) {
    return [lock](const Scene& scene) { std::make_shared<Stroke>(scene, lock)->arm(); };
}

}  // namespace plumwick
