/*
 * Turns the tree of clips on a stage into a tree of plain values that can be compared and painted.
 * The walk starts at the root and alternates between addClip, which works out a clip's matrix and
 * opacity for the chosen moment, and addContents, which narrows the window and adds drawings. A
 * clip that needs no treatment as a whole leaves no group behind: its pieces land in the nearest
 * group above it.
 */
#include "platform/draw/scene.h"

#include <algorithm>

#include "platform/draw/glow.h"

namespace plumwick {
namespace {

/// What a clip inherits from those around it.
struct Surroundings {
    Matrix toPixels;
    Rect visible;
    bool flying = false;
};

bool holdsEraser(const Clip& clip) {
    return std::ranges::any_of(clip.contents(), [](const Clip::Content& content) {
        return content.clip && content.clip->symbol().erases && content.clip->visible();
    });
}

Pose motionAhead(const Clip& clip, const Layer* layer) {
    // The root comes without a layer, so its parent is not asked for. The search looks past the
    // current frame: with keys at 1 and 10, frame 1 heads for the key at 10, while frame 10 keeps
    // the current motion.
    if (!layer || !clip.parent()->playing()) return clip.motion();
    const auto next = layer->motion.keys.upper_bound(clip.parent()->frame());
    return next == layer->motion.keys.end() ? clip.motion() : next->second;
}

class SceneBuilder {
public:
    SceneBuilder(Moment moment, double scale) : moment_(moment), scale_(scale) {}

    void addClip(DrawnScene& scene, const Clip& clip, const Layer* layer, Surroundings around) const {
        if (!clip.visible()) return;
        const Pose pose = clip.stage().tweens().destination(clip);
        const Pose motion = motionAhead(clip, layer);
        const Matrix arrival = pose.matrix() * motion.matrix();
        const bool now = moment_ == Moment::Now;
        const double opacity = now ? clip.alpha() * clip.motion().alpha : pose.alpha * motion.alpha;
        around.toPixels = around.toPixels * (now ? clip.toParent() : arrival);
        // Judged alike for both moments, and passed down: a clip at rest inside one that is
        // turning counts as flying too.
        around.flying = around.flying || !sameScaleAndTurn(clip.toParent(), arrival);
        if (opacity <= 0 || !around.toPixels.inverse()) return;
        if (opacity >= 1 && !clip.glow() && !clip.symbol().erases && !holdsEraser(clip))
            return addContents(scene, clip, around);

        // The group keeps the window as it was; only its contents get the one widened for the
        // glow.
        DrawnScene group{.placement = {.visible = around.visible},
                         .opacity = opacity,
                         .glow = clip.glow(),
                         .erases = clip.symbol().erases};
        // What lies just out of sight still shines in.
        if (group.glow) around.visible = around.visible.grown(glowReach(*group.glow, scale_));
        addContents(group, clip, around);
        scene.parts.push_back(std::move(group));
    }

private:
    void addContents(DrawnScene& scene, const Clip& clip, Surroundings around) const {
        // `around` is a copy, so this window narrows nothing for the clip's siblings.
        around.visible = throughWindow(around.visible, clip.symbol(), around.toPixels);
        if (around.visible.empty()) return;
        for (const Clip::Content& content : clip.contents()) {
            if (content.clip) {
                addClip(scene, *content.clip, content.layer, around);
            } else {
                const Piece piece{content.layer->drawing, clip.text()};
                scene.parts.push_back({{piece, around.toPixels, around.visible}, around.flying});
            }
        }
    }

    Moment moment_;
    double scale_;
};

void gather(const DrawnScene& scene, std::vector<const DrawnScene*>& pieces) {
    if (scene.isPiece()) pieces.push_back(&scene);
    for (const DrawnScene& part : scene.parts) gather(part, pieces);
}

}  // namespace

// The pointers lead into this scene, so they hold only while it is neither changed nor destroyed.
std::vector<const DrawnScene*> DrawnScene::pieces() const {
    std::vector<const DrawnScene*> all;
    gather(*this, all);
    return all;
}

Matrix stageToPixels(const Rect& screen) {
    return Matrix::scaling(screen.width / kStageArea.width, screen.height / kStageArea.height);
}

DrawnScene sceneOf(const Stage& stage, const Rect& screen, Moment moment) {
    const Matrix toPixels = stageToPixels(screen);
    DrawnScene scene;
    SceneBuilder(moment, toPixels.a).addClip(scene, stage.root(), nullptr, {toPixels, screen});
    return scene;
}

}  // namespace plumwick
