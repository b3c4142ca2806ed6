/*
 * Zooms by moving and scaling `baseImage` under a fixed room area, not by changing the view. A tap
 * on a spot flies in and the back button flies home. The spots are hidden before the way in and
 * come back only on arrival at home, so no second zoom can start from a close look.
 */
#include "engine/camera.h"

#include "engine/level.h"
#include "engine/steps.h"

namespace plumwick {
namespace {

constexpr auto kZoomIn = 1000ms;
constexpr auto kReturn = 500ms;

Step showSpots(bool visible) {
    return [=](const Scene& scene) {
        // Counts up to the first number that is missing, so a gap in the numbering would leave the
        // later areas untouched.
        for (int n = 1; Clip* area = scene.level.root().find(numbered("hit", n)); ++n)
            area->setVisible(visible);
    };
}

Step flyTo(Point position, double factor, Duration length, const Step& arrival) {
    return [=](const Scene& scene) {
        scene.clip("baseImage")
            .tween(length,
                   {{&Pose::x, position.x},
                    {&Pose::y, position.y},
                    {&Pose::scaleX, factor},
                    {&Pose::scaleY, factor}},
                   arrival.boundTo(scene));
    };
}

/// Where the picture stands when it shows `point` in the middle of the room's area.
Point pcenterOn2(Point point, double factor) {
    // A picture point p appears at position + factor * p. With factor 2 and p = (100, 50), the
    // picture stands 200 left of and 100 above the centre.
    return {kRoomArea.centre().x - factor * point.x, kRoomArea.centre().y - factor * point.y};
}

Step phitfun(const Spot& spot, Point point) {
    // Input is released only in the arrival step, because the steps of a list do not wait for a
    // tween to end.
    return {hideBack(), spot.onLook, holdInput(), showSpots(false),
            flyTo(pcenterOn2(point, spot.factor), spot.factor, kZoomIn, {releaseInput(), showBack()})};
}

}  // namespace

Step camera(const std::vector<Spot>& spots) {
    return [=](const Scene& scene) {
        const Step pbackfun{hideBack(), flyTo({}, 1, kReturn, showSpots(true))};
        // Bound to the view's clip, so the handler does nothing once that clip is gone.
        scene.level.backButton().arm(Event::Press, "pbackfun", pbackfun.boundTo(scene));
        scene.level.expectView(scene.level.view());  // the whole picture, for the way back
        int number = 0;
        for (const Spot& spot : spots) {
            Clip& area = scene.self.child(numbered("hit", ++number));
            area.arm(Event::Press, "phitfun", phitfun(spot, area.position()).boundTo(scene));
        }
    };
}

Step pbackfunction1() { return {holdInput(), flyTo({}, 1, kReturn, {releaseInput(), showSpots(true)})}; }

}  // namespace plumwick
