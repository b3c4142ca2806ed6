// The inventor's workrooms: machines and locks that the player walks away from, or comes to out of turn.
#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::ElementsAre;

class Level6 : public testing::Test, public Play {
protected:
    Level6() : Play(6) {}

    // The walk stops before the command is carried out, so the named clip is still untapped and
    // the test has to tap it itself. The whole command text must match.
    bool walkUntilTapOn(const std::string& name) {
        return walkUntil([&](const std::string& command) { return command == "tap " + name; });
    }

    // An item whose panel can be opened and shut at any later moment, which lifts the blocker.
    void takePhone() { player.go({"next_btn", "hitj3", "thing6"}); }
};

TEST_F(Level6, TheProgramHoldsThePlayerUntilItHasRun) {
    ASSERT_TRUE(walkUntilTapOn("bll"));
    player.tap("bll");
    // The two waits bracket the run: it is still going at 3000 ms and over by 3300 ms.
    player.wait(3000ms);
    EXPECT_FALSE(player.canTap("back_btn"));
    EXPECT_FALSE(player.has(gap(4)));
    player.wait(300ms);
    EXPECT_TRUE(player.canTap("back_btn"));
    EXPECT_TRUE(player.has(gap(4)));
}

TEST_F(Level6, AProgramLeftRunningHasFinishedOnReturn) {
    takePhone();
    ASSERT_TRUE(walkUntilTapOn("bll"));
    player.tap("bll");
    // Opening and shutting the phone's panel lifts the blocker, which is what lets back_btn be
    // tapped while the program runs.
    player.examine(6);
    player.tap("back_btn");
    // This is longer than the whole run, yet the flag stays unset while the player is away; the
    // return through hit2 settles it.
    player.wait(4000ms);
    ASSERT_FALSE(player.has(gap(4)));
    EXPECT_NE(player.frame("buty.but"), 3) << "the clue shows from afar before the phone would take it";

    player.tap("hit2");
    EXPECT_TRUE(player.has(gap(4)));
    EXPECT_EQ(player.frame("buty.but"), 3);
}

TEST_F(Level6, ThePhoneUnlocksEvenIfPutAwayAtOnce) {
    ASSERT_TRUE(walkUntil(use(7)));
    player.wait(300ms);
    player.dial({"s", 4}, {8, 9, 6, 8});
    // This tap is made apart from the dialling so that close6 can follow it with no wait between.
    // The unlocking is then still pending, as frame 1 shows, and has to finish with the panel
    // shut.
    player.tap("s4");
    player.tap("close6");
    ASSERT_EQ(player.frame("panel6.obj6"), 1);
    player.wait(300ms);
    EXPECT_TRUE(player.has(open(3)));
    EXPECT_EQ(player.frame("panel6.obj6"), 3);
}

TEST_F(Level6, TheCaseOpensForWhoeverHoldsThePlanWithoutTheLens) {
    player.go({"next_btn", "hitj2", "ccc"});
    player.dial({"s", 4}, {2, 4, 1, 3});
    EXPECT_FALSE(player.has(open(2)));

    player.go({"next_btn", "hitj4", "thing1"});
    player.examine(1, {"zs1"});
    EXPECT_THAT(player.level().bar(), ElementsAre(1)) << "the egg stays until it is empty";
    player.examine(1, {"thing2"});
    player.go({"next_btn", "hitj1", "ccc"});
    player.dial({"s", 4}, {6, 7, 8, 6});
    player.take(4);
    // Item 4 is alone in the bar, so nothing taken from the egg is still held when the digits
    // refused at the start are dialled again.
    EXPECT_THAT(player.level().bar(), ElementsAre(4));

    player.go({"next_btn", "hitj2", "ccc"});
    player.dial({"s", 4}, {2, 4, 1, 3});
    EXPECT_TRUE(player.has(open(2)));
}

}  // namespace
}  // namespace plumwick
