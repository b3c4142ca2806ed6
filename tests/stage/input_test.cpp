/*
 * Presses, moves and releases points on the fixture's small scene and checks which clip receives
 * them. Handlers write to the diary, so its contents show both who was called and in what order.
 * The scene matters here: decoration lies in front of box without blocking it, while cover blocks
 * but starts hidden.
 */
#include "stage/stage_fixture.h"

namespace plumwick {
namespace {

// The knob covers 100 to 150 on both axes, so this point hits it and its parent box, while the
// next one hits the box alone.
constexpr Point kOnKnob{110, 110};
constexpr Point kOnBox{10, 10};

TEST_F(StageTest, ATapPassesDecorationAndRisesThroughAncestorsOnce) {
    box.on(Event::Press, "a", note("box"));
    knob.arm(Event::Press, "a", note("knob"));
    // Arming again under the same key keeps the first handler, so one tap notes the knob once.
    knob.arm(Event::Press, "a", note("knob again"));
    tap(kOnKnob);
    EXPECT_THAT(diary, ElementsAre("knob", "box"));
    EXPECT_TRUE(stage.tappableAt(kOnKnob));

    knob.disarm();
    EXPECT_EQ(stage.targetAt(kOnKnob), &box);
    // The box still has its press handler and is still the target, but a handler added with on
    // does not make a clip tappable as arm does.
    EXPECT_FALSE(stage.tappableAt(kOnKnob));
    box.setVisible(false);
    EXPECT_EQ(stage.targetAt(kOnKnob), nullptr);
}

TEST_F(StageTest, AClickNeedsPressAndReleaseOnOneControl) {
    knob.on(Event::Click, "a", note("click"));
    stage.press(kOnKnob);
    stage.release(kOnBox);
    stage.press(kOnBox);
    stage.release(kOnKnob);
    EXPECT_THAT(diary, IsEmpty());
    tap(kOnKnob);
    EXPECT_THAT(diary, ElementsAre("click"));
}

TEST_F(StageTest, ABlockerSwallowsTapsOnWhatLiesBehindIt) {
    knob.on(Event::Press, "a", note("knob"));
    scene.child("cover").setVisible(true);
    tap(kOnKnob);
    EXPECT_THAT(diary, IsEmpty());
    box.raiseToFront();
    tap(kOnKnob);
    EXPECT_THAT(diary, ElementsAre("knob"));
}

TEST_F(StageTest, AHandlerMayDiscardItsOwnClip) {
    const std::weak_ptr<Clip> watched = box.weak_from_this();
    knob.on(Event::Press, "a", [&] {
        // The clip must outlive its own handler: its path is still readable, now without the
        // scene. It is freed once the tap is done, after which the fixture's box and knob
        // references must not be used.
        box.removeFromParent();
        diary.push_back(box.child("knob").path());
    });
    tap(kOnKnob);
    EXPECT_THAT(diary, ElementsAre("box.knob"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(StageTest, ADraggedClipFollowsThePointerAnywhere) {
    box.setSize(400, 400);
    knob.followPointer(true);
    knob.on(Event::ScreenMove, "a", note("move"));
    knob.on(Event::ScreenRelease, "a", note("release"));
    // The box is drawn at twice its size, so stage point (900, 600) is (450, 300) in the knob's
    // parent. No press is needed first.
    stage.move({900, 600});
    EXPECT_EQ(knob.position(), (Point{450, 300}));
    EXPECT_FALSE(knob.overlaps(box));
    stage.release({20, 20});
    EXPECT_TRUE(knob.overlaps(box));
    EXPECT_THAT(diary, ElementsAre("move", "release"));
}

}  // namespace
}  // namespace plumwick
