// What is the conservatory's own: its drawers, the ice and the still, and its close-ups.
#include <sstream>

#include "levels/level_fixture.h"

namespace plumwick {
namespace {

class Level9 : public testing::Test, public Play {
protected:
    Level9() : Play(9) {}

    // Names are split at white space and tapped in order with no wait between them; an empty
    // string taps nothing.
    void tapAll(const std::string& names) {
        std::istringstream words(names);
        for (std::string name; words >> name;) player.tap(name);
    }

    void visitDrawers() { player.go({"hit8", "zss1"}); }

    // Names come out in the fixed order of the rows s, l, d, w, k, whatever the order of the
    // presses. That is why a case that lights w before l expects l1 l2 first.
    std::string litDrawers() const {
        std::string lit;
        for (const Series& row : {Series{"s", 4}, {"l", 4}, {"d", 4}, {"w", 4}, {"k", 5}}) {
            for (int n = 1; n <= row.count; ++n) {
                const std::string name = numbered(row.prefix, n);
                if (player.clip(name).glow()) lit += (lit.empty() ? "" : " ") + name;
            }
        }
        return lit;
    }
};

TEST_F(Level9, DrawersStayLitOnlyWhilePressedInOrderARowAtATime) {
    ASSERT_TRUE(walkUntil(open(5)));
    // A wrong press clears every row, finished ones too: a number out of turn, a repeat, a change
    // of row before the last drawer (k has five, so k4 is too soon), or a u drawer. After d1 d3
    // has cleared the drawers, k1 begins afresh and stays lit.
    const std::vector<std::pair<std::string, std::string>> pressedAndLit{
        {"s2", ""},
        {"s1 s1", ""},
        {"s1 s2 l1", ""},
        {"k1 k2 k3 k4 s1", ""},
        {"w1 w2 w3 w4 l1 l2", "l1 l2 w1 w2 w3 w4"},
        {"w1 w2 w3 w4 w1", ""},
        {"w1 w2 w3 w4 l1 u3", ""},
        {"d1 d2 u1 d3", ""},
        {"d1 d3 k1", "k1"},
    };
    for (const auto& [pressed, lit] : pressedAndLit) {
        visitDrawers();
        tapAll(pressed);
        EXPECT_EQ(litDrawers(), lit) << "after " << pressed;
    }
}

TEST_F(Level9, AllFiveRowsInAnyOrderUncoverTheScalesThatTheStillWaitsFor) {
    ASSERT_TRUE(walkUntil(open(5)));
    visitDrawers();
    // These are 20 of the 21 drawers. The long wait shows that nothing opens by itself before l4.
    tapAll("k1 k2 k3 k4 k5 d1 d2 d3 d4 s1 s2 s3 s4 w1 w2 w3 w4 l1 l2 l3");
    player.wait(1s);
    EXPECT_FALSE(player.has(cl(3)));

    // In the middle of the puzzle u1 would put every light out; tapped straight after the last
    // drawer it must change nothing.
    tapAll("l4 u1");  // too late to undo it
    player.wait(300ms);
    EXPECT_EQ(player.level().view(), "zoom18");
    EXPECT_TRUE(player.has(cl(3)));
    EXPECT_FALSE(player.canTap("zss1"));
}

TEST_F(Level9, TheTrunkWaitsForTheFlowerPressToBeOpenedAllTheWay) {
    ASSERT_TRUE(walkUntil(th(1)));
    // Each pass taps zs1 once more. The first leaves the press partly open, so the code is refused
    // and the item kept; after the second the same code opens the trunk and uses the item up.
    for (const bool opens : {false, true}) {
        player.examine(1, {"zs1"});
        player.go({"hit3", "zss1"});
        player.dial({"s", 5}, {17, 21, 9, 3, 11});
        EXPECT_EQ(player.has(open(2)), opens);
        EXPECT_EQ(player.holds(1), !opens);
    }
}

TEST_F(Level9, TheToolCaseKeepsOfferingItsCorkscrewAndGoesOnceEmptied) {
    ASSERT_TRUE(walkUntil(th(2)));
    player.openPanel(2);
    // Two taps on the case, with nothing taken out, must not use it up; it goes only once thing5
    // has been taken.
    tapAll("panel2.zs1 panel2.zs1");
    player.closePanel();
    ASSERT_TRUE(player.holds(2));
    player.examine(2, {"thing5"});
    EXPECT_THAT(player.level().bar(), testing::ElementsAre(5));
}

TEST_F(Level9, TheSpongedSketchStaysCleanOnceTheWashstandIsOpen) {
    ASSERT_TRUE(walkUntil(th(4)));
    player.go({"hit7"});
    EXPECT_EQ(player.frame("washstand.cu"), 2);
}

TEST_F(Level9, IceMeltedBehindTheShutterGivesUpTheKeyWhenThatOpens) {
    ASSERT_TRUE(walkUntil(th(8)));
    // Setting the flag directly stands in for the steps that lead to it, so that item 7 can be
    // used before item 8, while the shutter is still closed.
    player.level().setFlag(open(6));
    player.go({"hit6"});
    player.useOn(7, 2);
    EXPECT_FALSE(player.canTap("thing9"));
    player.useOn(8, 1);
    EXPECT_TRUE(player.canTap("thing9"));
}

}  // namespace
}  // namespace plumwick
