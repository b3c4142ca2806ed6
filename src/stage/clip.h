#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/scheduler.h"
#include "stage/symbol.h"

namespace plumwick {

class Stage;

enum class Event {
    Press,          ///< the finger goes down on the clip or on a control inside it
    Click,          ///< the finger goes down and comes up on the same control
    ScreenMove,     ///< the finger moves, anywhere
    ScreenRelease,  ///< the finger comes up, anywhere
    EnterFrame,     ///< thirty times a second
};

/// A halo around everything that a clip shows.
struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double blur = 5;
    double strength = 4;
    int quality = 4;  ///< how often the blur is applied
    bool operator==(const Glow&) const = default;
};

/// One number of a pose, such as `&Pose::x`, and the value that a tween takes it to.
using Property = double Pose::*;
struct TweenTarget {
    Property property;
    double value;
};

/// A node of the picture: frames, named children, a place in its parent, and handlers.
///
/// A clip rests until it is played. One that leaves the screen stays alive until the event being
/// handled is over, so a handler may discard its own clip or its ancestors and go on using them.
class Clip : public std::enable_shared_from_this<Clip> {
public:
    using Ptr = std::shared_ptr<Clip>;

    /// What the clip shows now, back to front: a drawing (`clip` is null) or a child.
    struct Content {
        const Layer* layer = nullptr;  ///< null for a child that code added
        Ptr clip;
    };

    /// Use Stage::make.
    Clip(Stage& stage, std::shared_ptr<const Symbol> symbol, std::string name);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    // The tree.
    Stage& stage() const { return stage_; }
    const Symbol& symbol() const { return *symbol_; }
    const std::string& name() const { return name_; }
    /// The names from the root down, joined by dots.
    std::string path() const;
    Clip* parent() const { return parent_; }
    const std::vector<Content>& contents() const { return contents_; }
    bool onScreen() const;
    /// "cup.cu1": each name is the nearest descendant so named. Null if there is none.
    Clip* find(std::string_view path) const;
    /// The same for a child that must be there; throws a StageError with the whole path.
    Clip& child(std::string_view path) const;
    /// Puts a clip in front of this one's contents, where it stays on every frame.
    Clip& add(const Ptr& clip);
    void removeFromParent();
    void raiseToFront();

    // The timeline. Sending a clip to the frame that it shows runs no action.
    int frame() const { return frame_; }
    int frameCount() const { return symbol_->frames; }
    /// The label of the frame shown, or the empty text.
    std::string label() const;
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    /// Plays on until an action stops the clip, or to its last frame.
    void gotoAndPlay(int frame);
    void play();
    void stop() { playing_ = false; }
    bool playing() const { return playing_; }
    /// Runs `action` whenever the frame is entered, and now if it is shown. A name binds once.
    void onFrame(int frame, const std::string& name, Callback action);

    // The look.
    const Pose& pose() const { return pose_; }
    void set(Property property, double value);
    Point position() const { return {pose_.x, pose_.y}; }
    void moveTo(Point position);
    /// In -180 ... 180.
    double rotation() const { return pose_.rotation; }
    double alpha() const { return pose_.alpha; }
    void setAlpha(double alpha) { set(&Pose::alpha, alpha); }
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    const std::optional<Glow>& glow() const { return glow_; }
    void setGlow(std::optional<Glow> glow);
    const std::string& text() const { return text_; }
    void setText(std::string text);

    // Geometry.
    /// What the art's key frames add to the pose on the parent's present frame.
    const Pose& motion() const { return motion_; }
    Matrix toParent() const { return pose_.matrix() * motion_.matrix(); }
    Matrix toStage() const;
    /// A stage point in this clip's coordinates.
    Point fromStage(Point point) const;
    /// The touch area or window in the clip's own coordinates; without one, the box around its children's.
    Rect box() const;
    Rect stageBox() const { return toStage().map(box()); }
    bool overlaps(const Clip& other) const { return stageBox().overlaps(other.stageBox()); }
    /// Scales the clip so that its box has this size.
    void setSize(double width, double height);

    // Input.
    /// Wiring a handler's name again has no effect. Taps need a touch area in the art.
    void on(Event event, const std::string& name, Callback handler);
    void off(Event event, const std::string& name);
    /// Wires a press or a click and shows the clip as tappable.
    void arm(Event event, const std::string& name, Callback handler);
    /// Takes away the tappable look and every press and click handler.
    void disarm();
    bool listens(Event event) const;
    bool isControl() const { return listens(Event::Press) || listens(Event::Click); }
    bool tappable() const { return tappable_; }
    void setTappable(bool tappable) { tappable_ = tappable; }
    bool blocker() const { return blocker_; }
    void setBlocker(bool blocker) { blocker_ = blocker; }
    /// Keeps the clip's origin under the pointer, from now on.
    void followPointer(bool follow);

    // Time. Neither runs its callback once the clip has left the screen.
    TimerId after(Duration delay, Callback callback);
    /// Replaces running tweens of the same properties, whose completions then never run.
    void tween(Duration length, std::initializer_list<TweenTarget> targets, Callback done = {});
    void slideTo(Point position, Duration length, Callback done = {});
    /// Leaves the clip where it is; no completion runs.
    void stopTweens();

private:
    friend class Stage;

    struct Handler {
        Event event;
        std::string name;
        Callback callback;
    };
    struct FrameAction {
        int frame;
        std::string name;
        Callback callback;
    };

    Clip* findNamed(std::string_view name) const;
    void checkFrame(int frame) const;
    void enter(int frame);
    void layOut();
    Content contentFor(const Layer& layer);
    void discard(const Ptr& child);
    void step();
    void fire(Event event);
    void moveToPointer();
    bool wantsFrames() const { return playing_ || listens(Event::EnterFrame); }
    bool wantsPointer() const;

    Stage& stage_;
    std::shared_ptr<const Symbol> symbol_;
    std::string name_;
    Clip* parent_ = nullptr;
    std::vector<Content> contents_;

    int frame_ = 1;
    bool playing_ = false;
    std::vector<FrameAction> actions_;

    Pose pose_;
    Pose motion_;
    bool visible_ = true;
    std::optional<Glow> glow_;
    std::string text_;

    std::vector<Handler> handlers_;
    bool tappable_ = false;
    bool blocker_ = false;
    bool following_ = false;
};

/// "hit" and 7 give "hit7".
inline std::string numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

}  // namespace plumwick
