/*
 * Runs the frame pacer against a stage whose clock the test moves by hand. follow() jumps from one
 * wake to the next until none is asked for, and the tests compare how often it woke with how often
 * it drew.
 */
#include "platform/window/frame_pacer.h"

#include <gtest/gtest.h>

#include "platform/art/art_library.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

class FramePacerTest : public testing::Test {
protected:
    struct Tally {
        int wakes = 0;
        int frames = 0;
    };

    /// Sleeps and draws as told, until told to sleep for good.
    Tally follow() {
        Tally tally;
        // The limit of 1000 turns a pacer that never rests into a failed count instead of a hang.
        for (auto wake = pacer.nextWake(); wake && tally.wakes < 1000; wake = pacer.nextWake()) {
            // A wake that is already due must not turn the clock back.
            stage.advanceTo(std::max(*wake, stage.now()));
            ++tally.wakes;
            if (pacer.takeFrame()) ++tally.frames;
        }
        return tally;
    }

    ArtLibrary art{folderReader({})};
    Stage stage{art, 1};
    Clip& clip = stage.root().add(stage.makeGroup("clip"));
    // Comes after the stage it refers to, as members are initialised in order.
    FramePacer pacer{stage};
};

TEST_F(FramePacerTest, DrawsOnlyWhatChangedOrWasLost) {
    // The first frame is due without any change; the second call finds nothing left to wake for.
    EXPECT_EQ(follow().frames, 1);
    EXPECT_EQ(follow().wakes, 0);

    stage.timers().after(1s, [] {});
    const Tally tick = follow();
    EXPECT_EQ(tick.wakes, 1);
    EXPECT_EQ(tick.frames, 0);

    pacer.invalidate();
    EXPECT_EQ(follow().frames, 1);

    clip.setAlpha(0.5);
    EXPECT_FALSE(pacer.takeFrame()) << "too soon after the last one";
    EXPECT_EQ(follow().frames, 1) << "but not forgotten";
}

TEST_F(FramePacerTest, RunsTweensAtSixtyFramesASecondWithoutSpinning) {
    follow();
    clip.tween(1s, {{&Pose::x, 100}});
    const Tally moving = follow();
    EXPECT_EQ(moving.frames, 60);
    EXPECT_EQ(moving.wakes, 60);

    // x is already 100, so this tween leaves the clip where it is.
    clip.tween(1s, {{&Pose::x, 100}});
    EXPECT_LE(follow().wakes, 61) << "a tween that moves nothing";
}

}  // namespace
}  // namespace plumwick
