/*
 * Checks how clips behave over time: frames and the children on them, frame actions, timers,
 * delays and tweens. Each test moves the clock by hand and then compares positions or the diary,
 * so results do not depend on real time. Order in the diary is part of what is checked.
 */
#include "stage/stage_fixture.h"

namespace plumwick {
namespace {

TEST_F(StageTest, ChildrenPersistAcrossTheirFramesAndAreOtherwiseMadeAnew) {
    for (const char* name : {"always", "early", "lid"}) box.child(name).setVisible(false);
    // The label open is on frame 2. There always and early are still the same clips and stay
    // hidden, while lid is a different clip with a fresh, visible state.
    box.gotoAndStop("open");
    EXPECT_FALSE(box.child("always").visible());
    EXPECT_FALSE(box.child("early").visible());
    EXPECT_TRUE(box.child("lid").visible());

    box.gotoAndStop(3);
    EXPECT_EQ(box.find("early"), nullptr);
    box.gotoAndStop(1);
    EXPECT_TRUE(box.child("early").visible());
}

TEST_F(StageTest, AFrameActionRunsOnEntryButNotWhenSentToTheFrameShown) {
    // The box already shows frame 1, so this action runs as it is bound and makes the first entry.
    // The second binding of key a on frame 2 is ignored.
    box.onFrame(1, "a", note("one"));
    box.onFrame(2, "a", note("two"));
    box.onFrame(2, "a", note("bound twice"));
    for (const int frame : {2, 2, 1}) box.gotoAndStop(frame);
    EXPECT_THAT(diary, ElementsAre("one", "two", "one"));
}

TEST_F(StageTest, PlaysThirtyFramesASecondUntilStoppedAndThenSleeps) {
    box.onFrame(4, "rest", [&] { box.stop(); });
    box.gotoAndPlay(2);
    // One frame lasts 33.3 ms, so 34 ms pass exactly one. The bird moves from 300 to 400 over
    // frames 1 to 5 and is halfway, at 350, on frame 3.
    wait(34ms);
    EXPECT_EQ(box.frame(), 3);
    EXPECT_EQ(box.child("bird").stageBox().x, 350);
    wait(1s);
    EXPECT_EQ(box.frame(), 4);
    // A stopped clip leaves nothing to wake for. An EnterFrame handler brings the frames back even
    // though the box itself stands still.
    EXPECT_EQ(stage.nextWake(), std::nullopt);

    box.on(Event::EnterFrame, "count", note("frame"));
    wait(2s);
    EXPECT_EQ(diary.size(), 60U);
}

TEST_F(StageTest, WhatIsMissingIsNamed) {
    const auto naming = [](const char* text) {
        return testing::ThrowsMessage<StageError>(testing::HasSubstr(text));
    };
    EXPECT_THAT([&] { box.child("key"); }, naming("key in scene.box"));
    EXPECT_THAT([&] { box.gotoAndStop(6); }, naming("frame 6 in scene.box"));
    EXPECT_THAT([&] { box.gotoAndStop("shut"); }, naming("shut"));
    // The lid has no touch area, and binding a press to it throws instead of leaving a handler
    // that could never run.
    EXPECT_THAT([&] { box.child("lid").on(Event::Press, "a", {}); }, naming("scene.box.lid"));
}

TEST_F(StageTest, TimersRunInOrderUntilCancelled) {
    Scheduler& timers = stage.timers();
    const TimerId ticks = timers.every(1s, note("tick"));
    timers.after(1500ms, [&] {
        // Even with no delay the inner timer waits until the running callback has returned.
        timers.after(0ms, note("after the handling"));
        diary.emplace_back("handling");
    });
    // Cancelling an id that belongs to neither timer leaves both running.
    timers.cancel(0);
    wait(2s);
    timers.cancel(ticks);
    wait(5s);
    EXPECT_THAT(diary, ElementsAre("tick", "handling", "after the handling", "tick"));
}

TEST_F(StageTest, DelaysAndCompletionsDieWithTheirClip) {
    // Holding the box keeps it and the knob alive, so the silence comes from removal from the
    // stage and not from destruction.
    const Clip::Ptr kept = box.shared_from_this();
    knob.after(10ms, note("delay"));
    knob.slideTo({}, 10ms, note("arrived"));
    box.removeFromParent();
    wait(1s);
    EXPECT_THAT(diary, IsEmpty());
}

TEST_F(StageTest, ANewTweenReplacesOnlyTheSameProperty) {
    knob.tween(1s, {{&Pose::x, 300}}, note("replaced"));
    knob.tween(1s, {{&Pose::rotation, 270}}, note("turned"));
    wait(500ms);
    EXPECT_EQ(knob.position().x, 200);
    // Only the x tween is replaced, at 200, and its completion never runs. The turn goes on to
    // 270, which is read back as -90, and ends half a second before the new move.
    knob.tween(1s, {{&Pose::x, 0}}, note("moved"));
    wait(2s);
    EXPECT_EQ(knob.position().x, 0);
    EXPECT_EQ(knob.rotation(), -90);
    EXPECT_THAT(diary, ElementsAre("turned", "moved"));
}

TEST_F(StageTest, TheSeedFixesTheDice) {
    const double first = stage.random();
    EXPECT_EQ(Stage(art, 1).random(), first);
    EXPECT_NE(Stage(art, 2).random(), first);
}

}  // namespace
}  // namespace plumwick
