// The room engine's rules, as the harbour office shows them.
#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::ElementsAre;

class Level2 : public testing::Test, public Play {
protected:
    Level2() : Play(2) {}

    // Picks up 2, 6 and 9 in the order in which the bar later lists them, and ends in a close
    // view, so a caller has to go back before using the main view.
    void takeLooseItems() {
        player.go({"hit1", "thing2"});
        player.go({"hit2", "opb1", "thing6"});
        player.go({"hit6", "opb", "thing9"});
    }
};

TEST_F(Level2, ALockRefusesItsAnswerUntilBothHalvesOfTheClueWereSeen) {
    player.go({"hit7"});
    player.go({"hit6", "opb", "thing9"});
    player.go({"hit8"});
    // Eight digits are typed and seven kept: 93726000 shows as 9372600. The right code 937260 is
    // passed on the way, but item 9 has not been examined yet, so the lock stays shut.
    player.type("g", "clear_mc", "93726000");
    EXPECT_EQ(player.clip("swp_txt").text(), "9372600");
    EXPECT_FALSE(player.has(open(7)));

    player.examine(9);
    player.type("g", "clear_mc", "937260");
    EXPECT_TRUE(player.has(open(7)));
    EXPECT_FALSE(player.holds(9));
    EXPECT_EQ(driver.run("get ads"), "ok banner load-interstitial");
}

TEST_F(Level2, AnOpenPanelLeavesOnlyItselfAndTheBarInReach) {
    takeLooseItems();
    player.tap("back_btn");
    player.openPanel(6);  // the main view's start runs again under it
    for (const char* covered : {"hit1", "options"}) EXPECT_FALSE(player.canTap(covered)) << covered;

    // A refused item is let go again, so held() falls back to 0, while the panel stays open and
    // the item stays in the bar.
    player.useOn(9, 1);  // only selects, and does not fit
    EXPECT_EQ(player.level().panels().shown()->item, 6);
    EXPECT_EQ(player.level().held(), 0);
    EXPECT_THAT(player.level().bar(), ElementsAre(2, 6, 9));

    player.useOn(2, 1);
    player.closePanel();
    EXPECT_THAT(player.level().bar(), ElementsAre(6, 9));
    EXPECT_EQ(player.frame("obj6"), 3);
    EXPECT_TRUE(player.canTap("options"));
}

TEST_F(Level2, AnItemSpentUnderItsOpenPanelDoesNotComeBack) {
    // Stops in the middle of a delay, after open(3) is set but before item 10 is used up, so that
    // the item goes while its own panel is open.
    ASSERT_TRUE(walkUntil([&](const std::string& command) {
        return command.starts_with("wait") && player.has(open(3)) && player.level().view() == "zoom13" &&
               player.frame("v3") == 10;
    }));
    player.examine(10);
    EXPECT_THAT(player.level().bar(), ElementsAre(11));
    EXPECT_FALSE(player.level().inventory().icon(10).visible());
}

TEST_F(Level2, LeavingALockBeforeItsEffectLeavesItUnsolved) {
    // Here the combination is complete and its effect still pending, so the tiles are dead.
    // Leaving drops the effect, and on the next visit s4 is back at frame 1.
    ASSERT_TRUE(walkUntil(
        [&](const std::string&) { return player.level().view() == "zoom14" && player.frame("s4") == 5; }));
    EXPECT_FALSE(player.canTap("s1"));
    player.tap("back_btn");
    player.wait(1s);
    EXPECT_FALSE(player.has(open(5)));
    player.tap("zss1");
    EXPECT_EQ(player.frame("s4"), 1);
}

TEST_F(Level2, TheSolvedTilesStayLiveAndGiveNothingTwice) {
    ASSERT_TRUE(walkUntil(open(6)));
    player.tap("thing4");
    const std::string adsBefore = driver.run("get ads");
    for (int press = 0; press < 6; ++press) player.tap("q1");
    player.wait(1s);
    // The changed record shows that the solved tiles still act on presses. The bar must
    // nevertheless hold a single item 4.
    EXPECT_NE(driver.run("get ads"), adsBefore);
    EXPECT_THAT(player.level().bar(), ElementsAre(4));
    EXPECT_FALSE(player.canTap("thing4"));
}

TEST_F(Level2, APrintoutLeftHalfDoneWaitsUntilThePrinterIsSeenAgain) {
    ASSERT_TRUE(walkUntil(open(9)));
    player.tap("back_btn");
    // A second elsewhere does not finish the printout. It takes 800 ms in front of the printer to
    // bring the paper to frame 5.
    player.wait(1s);
    EXPECT_FALSE(player.has(open(11)));
    player.tap("hit14");
    player.wait(800ms);
    player.tap("back_btn");
    EXPECT_EQ(player.frame("pap"), 5);
}

TEST_F(Level2, TheDoorHidesTheControlsAndEndsTheLevelHalfASecondLater) {
    ASSERT_TRUE(walkUntil(open(14)));
    for (const char* gone : {"back_btn", "storagedevice", "options"})
        EXPECT_FALSE(player.clip(gone).visible()) << gone;
    // Brackets the delay: nothing at 499 ms, the end at 500 ms.
    player.wait(499ms);
    EXPECT_FALSE(player.escaped());
    player.wait(1ms);
    EXPECT_TRUE(player.escaped());
}

}  // namespace
}  // namespace plumwick
