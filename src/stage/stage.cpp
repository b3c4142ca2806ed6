/*
 * Finds the clip under the pointer, sends events to clips, and plays timers, tweens and frames in
 * order of time. Presses and clicks climb from a clip through its parents, while frames and
 * screen-wide events go to the clips in watchers_. Handlers may take clips off the screen at any
 * point, so the lists being walked are copies that keep their clips alive. After each input or
 * step of time, finishEvent lets go of retired clips and of watchers that no longer need watching.
 */
#include "stage/stage.h"

#include <algorithm>
#include <utility>

namespace plumwick {
namespace {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, Stage::kFramesPerSecond>>;

Clip* hitTest(Clip& clip, Point inParent) {
    if (!clip.visible()) return nullptr;
    const auto inverse = clip.toParent().inverse();
    // A clip scaled to nothing has no inverse, so neither it nor its children can be hit.
    if (!inverse) return nullptr;
    const Point point = inverse->map(inParent);
    const Symbol& symbol = clip.symbol();
    if (symbol.window && !symbol.window->contains(point)) return nullptr;

    // The last content is tried first, as the topmost, and children come before the clip's own
    // touch area.
    for (auto content = clip.contents().rbegin(); content != clip.contents().rend(); ++content) {
        if (!content->clip) continue;
        if (Clip* hit = hitTest(*content->clip, point)) return hit;
    }
    // A touch area on a clip that is neither a blocker nor a control lets the search go on to
    // whatever lies behind.
    const bool hit = symbol.touch && symbol.touch->contains(point) && (clip.blocker() || clip.isControl());
    return hit ? &clip : nullptr;
}

}  // namespace

Stage::Stage(ArtSource& art, std::uint64_t seed) : art_(art), dice_(seed), root_(makeGroup("", kStageArea)) {}

Clip::Ptr Stage::make(const std::string& art, std::string name) {
    return make(art_.symbol(art), std::move(name));
}

Clip::Ptr Stage::make(std::shared_ptr<const Symbol> symbol, std::string name) {
    return std::make_shared<Clip>(*this, std::move(symbol), std::move(name));
}

Clip::Ptr Stage::makeGroup(std::string name, std::optional<Rect> window) {
    return make(std::make_shared<Symbol>(Symbol{.source = "a group", .window = window}), std::move(name));
}

// By hand, because the standard distributions differ from one library to the next.
double Stage::random() { return static_cast<double>(dice_() >> 11U) * 0x1p-53; }

Clip* Stage::targetAt(Point point) const { return hitTest(*root_, point); }

bool Stage::tappableAt(Point point) const {
    const Clip* target = targetAt(point);
    return target && target->tappable();
}

void Stage::press(Point point) {
    trackPointer(point);
    Clip* target = targetAt(point);
    // Held weakly: if the clip is gone by the release, there is no click.
    pressed_ = target ? target->weak_from_this() : std::weak_ptr<Clip>{};
    bubble(target, Event::Press);
    finishEvent();
}

void Stage::move(Point point) {
    trackPointer(point);
    broadcast(Event::ScreenMove);
    finishEvent();
}

void Stage::release(Point point) {
    trackPointer(point);
    broadcast(Event::ScreenRelease);
    // Emptied before any click handler runs, so one press gives at most one click. The target is
    // looked up after the broadcast, whose handlers may have changed what lies under the pointer.
    const Clip::Ptr pressed = std::exchange(pressed_, {}).lock();
    if (pressed && pressed.get() == targetAt(point)) bubble(pressed.get(), Event::Click);
    finishEvent();
}

void Stage::trackPointer(Point point) {
    pointer_ = point;
    for (const Clip::Ptr& clip : watchers()) {
        if (clip->following_) clip->moveToPointer();
    }
}

// The way up is fixed before any handler runs, since a handler may take clips off the screen.
void Stage::bubble(Clip* target, Event event) {
    std::vector<Clip::Ptr> way;
    for (Clip* clip = target; clip; clip = clip->parent()) way.push_back(clip->shared_from_this());
    for (const Clip::Ptr& clip : way) clip->fire(event);
}

void Stage::broadcast(Event event) {
    for (const Clip::Ptr& clip : watchers()) {
        // Asked again for each clip, since an earlier handler may have taken it off the screen.
        if (clip->onScreen()) clip->fire(event);
    }
}

void Stage::advanceTo(Duration time) {
    while (true) {
        const auto frame = nextFrame();
        const bool frameDue = frame && *frame <= time;
        // The frame's moment is the limit, so a timer due at 20 ms runs before a frame at 33.333
        // ms. If both fall on the same moment the timer goes first, and the next round finds the
        // frame still due.
        const Callback timer = timers_.takeNext(frameDue ? *frame : time);
        // Poses are brought to the new moment before the timer or frame runs, so a tween's final
        // callback sees the clip at its destination.
        tweens_.apply();
        if (timer) {
            timer();
        } else if (frameDue) {
            runFrame();
        } else {
            // Marks the time up to now as dealt with, so a clip that starts playing later gets its
            // first frame after this moment, not on it.
            lastFrame_ = now();
            return;
        }
        finishEvent();
    }
}

// Frames fall on a fixed grid, and only while some clip needs them.
std::optional<Duration> Stage::nextFrame() const {
    if (std::ranges::none_of(watchers(), &Clip::wantsFrames)) return std::nullopt;
    // The extra microsecond keeps a frame from running twice: after the one at 33333, the search
    // starts at 33334, rounds up to two thirtieths of a second and gives 66666.
    const Duration earliest = std::max(now(), lastFrame_ + Duration{1});
    return std::chrono::floor<Duration>(std::chrono::ceil<Frames>(earliest));
}

void Stage::runFrame() {
    lastFrame_ = now();
    // The list is settled before any clip steps, so one that starts playing during this frame
    // waits for the next. The loop checks again because a step may stop or remove a later clip.
    std::vector<Clip::Ptr> playing = watchers();
    std::erase_if(playing, [](const Clip::Ptr& clip) { return !clip->playing(); });
    for (const Clip::Ptr& clip : playing) {
        if (clip->playing() && clip->onScreen()) clip->step();
    }
    broadcast(Event::EnterFrame);
}

std::optional<Duration> Stage::nextWake() const {
    if (tweens_.running()) return now();
    const auto frame = nextFrame();
    const auto timer = timers_.nextDue();
    // The earlier of the two, or whichever exists; empty if there is neither.
    return frame && (!timer || *frame < *timer) ? frame : timer;
}

void Stage::expectToo(Expected art) {
    if (std::ranges::find(expected_, art) == expected_.end()) expected_.push_back(std::move(art));
}

void Stage::retire(Clip::Ptr clip) {
    // Kept until finishEvent, so that a clip discarded by its own handler is not destroyed while
    // that handler runs.
    retired_.push_back(std::move(clip));
    changed();
}

void Stage::watch(Clip& clip) {
    const auto same = [&](const std::weak_ptr<Clip>& watcher) { return watcher.lock().get() == &clip; };
    // A clip listed twice would get each event twice.
    if (std::ranges::none_of(watchers_, same)) watchers_.push_back(clip.weak_from_this());
}

std::vector<Clip::Ptr> Stage::watchers() const {
    std::vector<Clip::Ptr> shown;
    for (const auto& watcher : watchers_) {
        if (Clip::Ptr clip = watcher.lock(); clip && clip->onScreen()) shown.push_back(std::move(clip));
    }
    return shown;
}

void Stage::finishEvent() {
    // The list is swapped out first, so a clip retired while these are being destroyed lands in a
    // fresh list, not in the one being cleared.
    std::exchange(retired_, {}).clear();
    std::erase_if(watchers_, [](const std::weak_ptr<Clip>& watcher) {
        const Clip::Ptr clip = watcher.lock();
        return !clip || !(clip->wantsFrames() || clip->wantsPointer());
    });
}

}  // namespace plumwick
