// The traveller's flat: its computer, its two kinds of turning tiles, and what hides the back button.
#include "levels/level_fixture.h"

namespace plumwick {
namespace {

class Level1 : public testing::Test, public Play {
protected:
    Level1() : Play(1) {}

    // Angles are quarter turns between -90 and 180, so three quarters clockwise reads as -90, not
    // 270.
    std::vector<double> mapAngles() const {
        std::vector<double> angles;
        for (int n = 1; n <= 9; ++n) angles.push_back(player.clip(numbered("p", n)).rotation());
        return angles;
    }
};

TEST_F(Level1, TheComputerWakesWhenTheNoteIsReadInFrontOfItAndTakesItsCodeOnce) {
    player.go({"hit6", "sobj3_mc"});
    player.go({"hit9"});
    // Carrying the note is not enough: until it is examined in front of the computer, the right
    // code leaves the display empty.
    player.type("g", "clear_mc", "4527");
    EXPECT_EQ(player.clip("swp_txt").text(), "");

    player.examine(3);
    player.type("g", "clear_mc", "4527");
    EXPECT_EQ(player.clip("swp_txt").text(), "OPEN");
    EXPECT_FALSE(player.canTap("bck_btn"));
    player.wait(400ms);
    EXPECT_FALSE(player.holds(3));
    player.tap("press_btn");
    EXPECT_EQ(player.level().view(), "s5");

    // On the second visit the button leads on to s4 without the code, whose keys no longer answer.
    player.go({"hit9", "press_btn"});
    EXPECT_EQ(player.level().view(), "s4");
    EXPECT_FALSE(player.canTap("g4"));
    EXPECT_TRUE(player.canTap("bck_btn"));
}

TEST_F(Level1, TheMapStartsAskewIgnoresPressesInMidTurnAndLocksOnceSolved) {
    ASSERT_TRUE(walkUntil(Flag{"h20"}));
    EXPECT_THAT(mapAngles(), testing::Each(testing::AnyOf(90, 180, -90)));

    const double before = player.clip("p1").rotation();
    player.tap("p1");
    player.wait(200ms);
    // Falls inside the turn begun 200 ms earlier and is dropped, so p1 moves one quarter: 90
    // becomes 180, and 180 wraps to -90.
    player.tap("p1");
    player.wait(1s);
    EXPECT_EQ(player.clip("p1").rotation(), before == 180 ? -90 : before + 90);
    EXPECT_FALSE(player.clip("route").visible());

    // Without a list of angles, the tiles are turned to 0, which is the solution. The tap on p5
    // afterwards must leave that as it is.
    player.rotateTo({"p", 9});
    EXPECT_TRUE(player.has({"c20"}));
    EXPECT_TRUE(player.clip("route").visible());
    player.tap("p5");
    player.wait(1s);
    EXPECT_THAT(mapAngles(), testing::Each(0));
}

TEST_F(Level1, TheFishBoxSnapsToQuartersAndOpensOnlyByATurnAfterTheMessageWasRead) {
    ASSERT_TRUE(walkUntil(Flag{"t23"}));
    player.openPanel(23);
    // Four single turns bring f1 back to its first quarter, so the wrap from 180 to -90 is covered
    // wherever it begins.
    for (int press = 0; press < 4; ++press) {  // from each quarter in turn
        const double before = player.clip("f1").rotation();
        player.tap("f1");
        player.wait(200ms);
        player.tap("f1");
        player.wait(500ms);
        EXPECT_EQ(player.clip("f1").rotation(), before == 180 ? -90 : before + 90);
    }

    const std::vector<double> answer{180, -90, 180, -90};
    player.rotateTo({"f", 4}, answer);
    player.closePanel();
    // The answer already stands when the message is read, yet neither reading it nor opening the
    // panel again sets c17. Turning the tiles to the answer once more does, and uses up item 10.
    player.examine(10);
    player.openPanel(23);
    EXPECT_FALSE(player.has({"c17"}));
    player.rotateTo({"f", 4}, answer);
    EXPECT_TRUE(player.canTap("sobj17_mc"));
    EXPECT_FALSE(player.holds(10));
}

TEST_F(Level1, EitherKnobFitsEitherShutterButNoShutterTakesTwo) {
    ASSERT_TRUE(walkUntil(Flag{"t21"}));
    player.go({"forw_btn", "hit12"});
    // The knobs go on crosswise, 21 on shutter 14 and 12 on shutter 15. A shutter that has its
    // knob stops taking taps.
    player.useOn(21, 14);
    player.go({"forw_btn", "hit12"});
    EXPECT_FALSE(player.canTap("hitstobj14"));
    player.useOn(12, 15);
    EXPECT_TRUE(player.has({"c12"}));
    EXPECT_EQ(driver.run("get ads"), "ok banner load-interstitial");  // the shape board's, and no other
}

TEST_F(Level1, TheExitKeypadWaitsForTheCardToFinishItsSwipe) {
    // Stops with the card's tap still to come, so that the test can make it and type at once, with
    // no wait between.
    ASSERT_TRUE(walkUntil([&](const std::string& command) { return command == "tap hitstobj13"; }));
    player.tap("hitstobj13");
    player.type("g", "clear_btn", "8159");
    EXPECT_EQ(player.clip("swp_txt").text(), "");
    EXPECT_FALSE(player.canTap("bck_btn"));
    player.wait(1s);
    EXPECT_TRUE(player.canTap("bck_btn"));
}

TEST_F(Level1, AnItemThatKeepsTheBackButtonAwayGlintsUntilItIsTaken) {
    ASSERT_TRUE(walkUntil(Flag{"h14"}));
    const auto glints = [&] {
        player.wait(2s);
        const int before = player.clip("sobj5_mc.glint").frame();
        player.wait(200ms);
        // Visible and moving are both needed: a hidden clip may still have a running glint, and a
        // shown one may stand still.
        return player.clip("sobj5_mc").visible() && player.clip("sobj5_mc.glint").frame() != before;
    };
    EXPECT_TRUE(glints());
    EXPECT_FALSE(player.canTap("bck_btn"));
    player.take(5);
    EXPECT_FALSE(glints());
    EXPECT_TRUE(player.canTap("bck_btn"));
}

TEST_F(Level1, TheLinkButtonOpensOneAddress) {
    player.tap("escape_btn");
    // The pattern must match the whole answer and admits no further space, so a second address
    // would fail it.
    EXPECT_THAT(driver.run("get links"), testing::MatchesRegex("ok [^ ]+"));
}

}  // namespace
}  // namespace plumwick
