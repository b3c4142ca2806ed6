// A clip's frames, delays and tweens.
#include <algorithm>
#include <utility>

#include "stage/clip.h"
#include "stage/stage.h"

namespace plumwick {

std::string Clip::label() const {
    // If several labels name this frame, the first in the container's order is returned.
    for (const auto& [label, frame] : symbol_->labels) {
        if (frame == frame_) return label;
    }
    return {};
}

void Clip::checkFrame(int frame) const {
    if (frame >= 1 && frame <= frameCount()) return;
    throw StageError("no frame " + std::to_string(frame) + " in " + path() + " (" + symbol_->source + ")");
}

void Clip::gotoAndStop(int frame) {
    // Checked first, so that a bad number throws before the clip has changed at all.
    checkFrame(frame);
    // Stopping comes before entering, so an action on the new frame can set the clip playing
    // again.
    stop();
    enter(frame);
}

void Clip::gotoAndStop(std::string_view label) {
    const auto found = symbol_->labels.find(label);
    if (found == symbol_->labels.end()) {
        throw StageError("no frame \"" + std::string(label) + "\" in " + path() + " (" + symbol_->source +
                         ")");
    }
    gotoAndStop(found->second);
}

void Clip::gotoAndPlay(int frame) {
    checkFrame(frame);
    // Playing is switched on before entering, so that an action on the target frame can still stop
    // the clip.
    play();
    enter(frame);
}

void Clip::play() {
    playing_ = true;
    stage_.watch(*this);
}

void Clip::step() {
    // Stops before entering the last frame, so an action there may restart the clip and have that
    // hold. With 10 frames, the step from 9 to 10 clears the flag first; a step taken on 10 only
    // stops.
    if (frame_ + 1 >= frameCount()) stop();
    if (frame_ < frameCount()) enter(frame_ + 1);
}

void Clip::onFrame(int frame, const std::string& name, Callback action) {
    checkFrame(frame);
    const auto same = [&](const FrameAction& bound) { return bound.frame == frame && bound.name == name; };
    if (std::ranges::any_of(actions_, same)) return;
    actions_.push_back({frame, name, action});
    // Calls the parameter rather than the stored copy, because the action may bind others and make
    // the vector move its elements.
    if (frame == frame_) action();
}

void Clip::enter(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    // The new frame's children must be in place before the actions run, since those look them up
    // by name.
    layOut();
    stage_.changed();
    // Copied, since an action may bind further ones; one that moves the clip on ends the round.
    for (const FrameAction& action : std::vector(actions_)) {
        if (action.frame == frame && frame_ == frame) action.callback();
    }
}

Clip::Content Clip::contentFor(const Layer& layer) {
    if (!layer.symbol) return {&layer, nullptr};
    const Ptr clip = std::make_shared<Clip>(stage_, layer.symbol, layer.name);
    // Set directly, not through `add`, because layOut places the entry itself and keeps its layer
    // with it.
    clip->parent_ = this;
    clip->pose_ = layer.pose;
    clip->visible_ = layer.visible;
    return {&layer, clip};
}

// A child whose layer spans the old frame and the new one stays the same object; others are made anew.
void Clip::layOut() {
    std::vector<Content> before = std::exchange(contents_, {});
    for (const Layer& layer : symbol_->layers) {
        if (!layer.frames.contains(frame_)) continue;
        // Layers are matched by address, so two layers with the same symbol and name are still
        // told apart.
        const auto kept = std::ranges::find(before, &layer, &Content::layer);
        // Taking a kept entry leaves an empty one behind, so the loop below finds only the clips
        // that were not carried over.
        contents_.push_back(kept != before.end() ? std::exchange(*kept, {}) : contentFor(layer));
        // The motion is renewed on every frame, even for a kept child, while the pose that code
        // may have set is left alone.
        if (const Ptr& clip = contents_.back().clip) clip->motion_ = layer.motion.at(frame_);
    }
    for (const Content& left : before) {
        if (!left.clip) continue;
        if (left.layer) {
            discard(left.clip);
        } else {
            // Children added by code go after all the layers, in their old order, and so stay in
            // front of the art.
            contents_.push_back(left);
        }
    }
}

TimerId Clip::after(Duration delay, Callback callback) {
    // The weak pointer keeps a waiting timer from holding the clip alive. The onScreen check is
    // needed as well, since a clip taken off the screen may still be owned elsewhere.
    return stage_.timers().after(delay, [weak = weak_from_this(), callback = std::move(callback)] {
        if (const Ptr self = weak.lock(); self && self->onScreen()) callback();
    });
}

void Clip::tween(Duration length, std::initializer_list<TweenTarget> targets, Callback done) {
    stage_.tweens_.start(*this, length, targets, std::move(done));
}

void Clip::slideTo(Point position, Duration length, Callback done) {
    // Both coordinates share one tween, so `done` belongs to the whole slide and not to each axis.
    tween(length, {{&Pose::x, position.x}, {&Pose::y, position.y}}, std::move(done));
}

void Clip::stopTweens() { stage_.tweens_.stop(*this); }

}  // namespace plumwick
