/*
 * Answers which clips a tap can reach and which clip a name means, by walking the stage's tree of
 * clips. One depth-first walk serves every search: it lists a parent before its children and
 * earlier contents before later ones, which gives the order from back to front. Whether a tap
 * arrives is left to the stage's own targetAt, so a clip covered by another is not reported as
 * reached at that point. Nothing is remembered between calls, so each answer holds only until the
 * stage changes.
 */
#include "playtest/finger.h"

#include <algorithm>
#include <cmath>

namespace plumwick::finger {
namespace {

constexpr int kGridLines = 15;

// The parent itself is never tested, only what lies below it. The walk goes on into clips that
// were not wanted, so a match may lie at any depth.
template <typename Predicate>
void collect(const Clip& parent, Predicate wanted, std::vector<Clip*>& found) {
    for (const Clip::Content& content : parent.contents()) {
        if (!content.clip) continue;
        if (wanted(*content.clip)) found.push_back(content.clip.get());
        collect(*content.clip, wanted, found);
    }
}

/// Back to front.
template <typename Predicate>
std::vector<Clip*> descendants(const Clip& parent, Predicate wanted) {
    std::vector<Clip*> found;
    collect(parent, wanted, found);
    return found;
}

/// Tries the centre of the clip's touch area, then a grid over it.
std::optional<Point> reachItself(const Clip& clip) {
    if (!(clip.isControl() || clip.blocker()) || !shown(clip)) return std::nullopt;
    // Cutting the box to the stage keeps the search to the part that can be seen; a clip wholly
    // outside leaves an empty box and has no point.
    const Rect box = clip.stageBox().intersected(kStageArea);
    if (box.empty()) return std::nullopt;

    const auto tryAt = [&](double across, double down) {
        // Points are rounded to whole units, so the very point that was tested is the one
        // returned.
        const Point point{std::round(box.x + across * box.width), std::round(box.y + down * box.height)};
        return clip.stage().targetAt(point) == &clip ? std::optional(point) : std::nullopt;
    };
    if (const auto centre = tryAt(0.5, 0.5)) return centre;
    for (int row = 0; row < kGridLines; ++row) {
        for (int column = 0; column < kGridLines; ++column) {
            // The tries fall on the middles of the cells, not on the edges of the box. In a box
            // 300 wide that starts at 0, the first columns are at 10 and 30 and the last at 290.
            if (const auto point = tryAt((column + 0.5) / kGridLines, (row + 0.5) / kGridLines)) return point;
        }
    }
    return std::nullopt;
}

// Matches from the last part of the name backwards. For "lockbox.g3" the clip must be named g3,
// and some ancestor, not necessarily its parent, must go by "lockbox". An empty last part, as in
// "lockbox.", matches nothing.
bool goesBy(const Clip& clip, std::string_view name) {
    const auto dot = name.rfind('.');
    const std::string_view last = dot == std::string_view::npos ? name : name.substr(dot + 1);
    if (last.empty() || clip.name() != last) return false;
    if (dot == std::string_view::npos) return true;
    for (const Clip* above = clip.parent(); above; above = above->parent()) {
        if (goesBy(*above, name.substr(0, dot))) return true;
    }
    return false;
}

}  // namespace

bool shown(const Clip& clip) { return clip.visible() && (!clip.parent() || shown(*clip.parent())); }

std::optional<Point> reach(const Clip& clip) {
    if (const auto point = reachItself(clip)) return point;
    // Here only controls are tried, so a blocker inside the clip does not make the clip reachable.
    for (const Clip* inner : descendants(clip, [](const Clip& each) { return each.isControl(); })) {
        if (const auto point = reachItself(*inner)) return point;
    }
    return std::nullopt;
}

std::vector<Clip*> controls(const Stage& stage) {
    return descendants(stage.root(), [](const Clip& clip) { return clip.isControl() && reach(clip); });
}

Clip* find(const Stage& stage, std::string_view name) {
    auto matches = descendants(stage.root(), [name](const Clip& clip) { return goesBy(clip, name); });
    if (matches.empty()) return nullptr;
    // Reversed, the list runs from the topmost clip down, so both searches and front() prefer the
    // topmost.
    std::ranges::reverse(matches);
    auto best = std::ranges::find_if(matches, [](const Clip* clip) { return reach(*clip).has_value(); });
    if (best == matches.end()) best = std::ranges::find_if(matches, [](const Clip* c) { return shown(*c); });
    return best != matches.end() ? *best : matches.front();
}

}  // namespace plumwick::finger
