/*
 * Answers questions about symbol data: whether a layer exists on a frame, and which pose a motion
 * has there. It also escapes text for markup.
 */
#include "stage/symbol.h"

#include <algorithm>
#include <cmath>

namespace plumwick {

std::string escapedForMarkup(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '<' || c == '>' || c == '&' || c == '"') {
            // Writes the character's number, so '<' becomes &#60; in the result.
            escaped += "&#" + std::to_string(c) + ";";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

bool FrameSet::contains(int frame) const {
    return ranges.empty() ||
           std::ranges::any_of(ranges, [frame](Range r) { return frame >= r.first && frame <= r.last; });
}

Pose Motion::at(int frame) const {
    if (keys.empty()) return {};
    const auto after = keys.lower_bound(frame);
    // Before the first key and after the last, the pose of the nearest key holds.
    if (after == keys.end()) return keys.rbegin()->second;
    if (after == keys.begin()) return after->second;

    const auto before = std::prev(after);
    // Between keys at 10 and 20, frame 15 gives 0.5. A frame on a later key gives 1, which is
    // exactly that key's value.
    const double share = static_cast<double>(frame - before->first) / (after->first - before->first);
    Pose pose;
    for (const auto field :
         {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha}) {
        pose.*field = std::lerp(before->second.*field, after->second.*field, share);
    }
    return pose;
}

}  // namespace plumwick
