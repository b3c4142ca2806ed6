// What is peculiar to the radio room.
#include <algorithm>

#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Level8 : public testing::Test, public Play {
protected:
    Level8() : Play(8) {}

    // The view is looked at before each command, so the walk stops with the commands that led
    // there already done.
    bool walkToView(const std::string& view) {
        return walkUntil([&](const std::string&) { return player.level().view() == view; });
    }

    std::vector<int> cells() const {
        return {player.frame("puz.s1"), player.frame("puz.s2"), player.frame("puz.s3"),
                player.frame("puz.s4")};
    }

    /// Starts a run of the memory game, lets the cells be covered and presses those of these pictures.
    void playRun(const std::vector<int>& pictures) {
        player.tap("btt");
        // The pictures must be read at once, as they are covered after 500 ms. If 4, 2, 5, 3 were
        // dealt, picture 2 is found at index 1 and puz.s2 is pressed. Pictures have to be from 2
        // to 5: one that wasn't dealt would give the number of a fifth cell.
        const std::vector<int> dealt = cells();
        player.wait(500ms);
        for (const int picture : pictures) {
            player.tap(
                numbered("puz.s", 1 + static_cast<int>(std::ranges::find(dealt, picture) - dealt.begin())));
        }
        player.wait(200ms);
    }

    // The counter shows its first frame for no runs, so frame 3 means two.
    int runsWon() const { return player.frame("runs") - 1; }
};

TEST_F(Level8, TheToolRollOffersItsCuttersHoweverOftenItIsTappedAndGoesOnceEmpty) {
    player.go({"hit2", "thing1"});
    player.openPanel(1);
    // Taps by coordinates reach the canvas itself, where no named clip could be given.
    for (int taps = 0; taps < 3; ++taps) player.run("tap 280 331");  // on the canvas, beside the cutters
    player.closePanel();
    EXPECT_THAT(player.level().bar(), ElementsAre(1));
    EXPECT_EQ(player.frame("obj1"), 2);

    player.examine(1, {"thing9"});
    EXPECT_THAT(player.level().bar(), ElementsAre(9));
}

TEST_F(Level8, TheCabinetRefusesItsWordUntilTheTapeIsUnrolled) {
    const std::vector<int> word{16, 5, 14, 4, 9, 14, 7};
    ASSERT_TRUE(walkUntil(fr(2)));
    player.settle();
    player.examine(6, {"panel6.zs1"});
    player.go({"hit6", "cabinet.zss1"});
    player.dial({"s", 7}, word);
    EXPECT_FALSE(player.has(open(2)));

    // Two more taps on the tape make the difference: the same seven values were refused after a
    // single one.
    player.examine(6, {"panel6.zs1", "panel6.zs1"});
    player.dial({"s", 7}, word);
    EXPECT_TRUE(player.has(open(2)));
    EXPECT_FALSE(player.holds(6));
}

TEST_F(Level8, TheMemoryGameShowsItsPicturesBrieflyAndCountsNothingBeforeTheChartIsRead) {
    player.go({"hit7", "locker.zss1"});
    EXPECT_FALSE(player.canTap("puz.s1"));
    player.tap("btt");
    player.wait(499ms);
    // The order of the deal is random, so only the set of pictures is checked; frame 1 is a
    // covered cell.
    EXPECT_THAT(cells(), UnorderedElementsAre(2, 3, 4, 5));
    player.wait(1ms);
    EXPECT_THAT(cells(), Each(1));
    EXPECT_EQ(player.frame("prompt"), 2);

    // Picture 2 is a right first press in the next test. Here it ends the run: the cells are
    // covered, take no taps, and the prompt goes back.
    playRun({2});
    EXPECT_THAT(cells(), Each(1));
    EXPECT_FALSE(player.canTap("puz.s1"));
    EXPECT_EQ(player.frame("prompt"), 1);
}

TEST_F(Level8, ASlipInTheMemoryGameLosesOneRunAndLeavingLosesAll) {
    ASSERT_TRUE(walkToView("zoom18"));
    playRun({2, 3, 4, 5});
    playRun({2, 3});
    // Rightly pressed cells stay uncovered, and no new run can be started in the middle of one.
    EXPECT_THAT(cells(), UnorderedElementsAre(1, 1, 2, 3));
    EXPECT_FALSE(player.canTap("btt"));

    // Leaving drops the run already won as well. Had it been kept, the two wins that follow would
    // make three, not the two counted below.
    player.go({"hit7", "locker.zss1"});
    playRun({2, 3, 4, 5});
    playRun({2, 3, 4, 5});
    // The slips are a wrong first picture, a cell pressed twice and a picture skipped. None of
    // them takes away a run already won.
    for (const std::vector<int>& slip : {std::vector{3}, {2, 2}, {2, 3, 5}}) {
        playRun(slip);
        EXPECT_THAT(cells(), Each(1));
        EXPECT_EQ(runsWon(), 2);
    }

    playRun({2, 3, 4, 5});
    // playRun has already waited 200 ms since the last press, so the third win takes effect
    // between 200 and 300 ms.
    EXPECT_FALSE(player.has(open(9)));
    player.wait(100ms);
    EXPECT_EQ(player.level().view(), "zoom17");
    EXPECT_FALSE(player.holds(3));
}

TEST_F(Level8, TheRadarWarmsUpOnceBehindTheBlockerAndThenLinksFromTheNoticeBoard) {
    player.go({"hit1"});
    EXPECT_FALSE(player.canTap("zss3"));
    player.go({"hit2", "mains.zs1"});
    player.go({"hit2", "mains.zs1"});
    EXPECT_EQ(player.level().view(), "zoom6");
    EXPECT_FALSE(player.canTap("back_btn"));
    player.wait(300ms);

    // From the third visit on the switch no longer leads to the radar; the view stays at zoom4,
    // and zss3 is now the way there.
    player.go({"hit2", "mains.zs1"});
    EXPECT_EQ(player.level().view(), "zoom4");
    player.go({"hit1"});
    player.tap("zss3");
    EXPECT_EQ(player.level().view(), "zoom6");
    EXPECT_EQ(player.frame("place1"), 16);
}

TEST_F(Level8, TheDoorRefusesItsCodeUntilTheReceiverIsTuned) {
    player.go({"hit9", "drawer.zss1"});
    player.dial({"s", 6}, {4, 2, 5, 2, 4, 6});
    player.take(10);
    player.go({"hit11"});
    player.useOn(10, 4);
    // Eight keys are typed but the display keeps seven characters.
    player.type("q", "cl_mc1", "51940000");
    EXPECT_EQ(player.clip("swp_txt2").text(), "5194000");
    EXPECT_FALSE(player.has(open(6)));
}

}  // namespace
}  // namespace plumwick
