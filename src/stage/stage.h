#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "stage/clip.h"
#include "stage/tweens.h"

namespace plumwick {

/// Art that may soon be on screen, and where it would lie: over the room, unless it says otherwise.
struct Expected {
    std::string art;
    Matrix toStage;
    Rect window = kRoomArea;  ///< the part of the stage in which it would be seen
    bool operator==(const Expected&) const = default;
};

/// The tree of clips, with the pointer, the clock and the dice. Time, input and the seed are handed in,
/// so the same seed and the same input give the same game.
class Stage {
public:
    static constexpr int kFramesPerSecond = 30;

    Stage(ArtSource& art, std::uint64_t seed);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    Clip& root() const { return *root_; }
    ArtSource& art() const { return art_; }
    /// A new clip, not yet on screen, of the art so named (see ArtSource).
    Clip::Ptr make(const std::string& art, std::string name);
    Clip::Ptr make(std::shared_ptr<const Symbol> symbol, std::string name);
    /// A new clip that shows nothing but what is added to it.
    Clip::Ptr makeGroup(std::string name, std::optional<Rect> window = {});

    /// For timers that outlive clips; Clip::after is for all others.
    Scheduler& timers() { return timers_; }
    const Tweens& tweens() const { return tweens_; }
    /// Uniform in [0, 1).
    double random();

    // What the host hands in. Points are in stage units.
    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// Runs every timer, tween and frame that is due by `time`, in order.
    void advanceTo(Duration time);

    // What the host asks.
    Duration now() const { return timers_.now(); }
    Point pointer() const { return pointer_; }
    /// The topmost visible control or blocker at the point, or null.
    Clip* targetAt(Point point) const;
    /// Whether a mouse there should show a hand.
    bool tappableAt(Point point) const;
    /// Changes whenever the picture may have.
    std::uint64_t revision() const { return revision_; }
    /// When advanceTo next has work: now while a tween runs, nothing while only input can wake the game.
    std::optional<Duration> nextWake() const;

    /// The art that one more tap may bring on screen, so that it can be drawn ahead of need, in this order.
    void expect(std::vector<Expected> art) { expected_ = std::move(art); }
    void expectToo(Expected art);
    const std::vector<Expected>& expected() const { return expected_; }

private:
    friend class Clip;

    void changed() { ++revision_; }
    void retire(Clip::Ptr clip);
    void watch(Clip& clip);
    std::vector<Clip::Ptr> watchers() const;
    std::optional<Duration> nextFrame() const;
    void runFrame();
    void bubble(Clip* target, Event event);
    void broadcast(Event event);
    void trackPointer(Point point);
    void finishEvent();

    ArtSource& art_;
    std::mt19937_64 dice_;
    Scheduler timers_;
    Tweens tweens_{timers_};
    std::uint64_t revision_ = 1;
    Clip::Ptr root_;
    std::vector<Clip::Ptr> retired_;             // discarded during the event being handled
    std::vector<std::weak_ptr<Clip>> watchers_;  // playing, following the pointer or listening screen-wide
    Duration lastFrame_{};
    Point pointer_ = kRoomArea.centre();
    std::weak_ptr<Clip> pressed_;
    std::vector<Expected> expected_;
};

}  // namespace plumwick
