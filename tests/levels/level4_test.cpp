// The print shop: its darkness, its clock, and what waits for the power.
#include <cmath>
#include <numbers>

#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Level4 : public testing::Test, public Play {
protected:
    Level4() : Play(4) {}

    // Hour 12 points up and the angle grows clockwise; stage y grows downwards, hence the minus
    // before the cosine. Hour 3 gives pi/2, a point 200 to the right of the pivot, and hour 8.4
    // gives 252 degrees. value() throws if no point of the hand can be grabbed.
    void dragHand(const std::string& hand, double hour) {
        const Clip& clip = player.clip(hand);
        const Point pivot = clip.toStage().map(Point{});
        const double angle = hour * std::numbers::pi / 6;
        player.drag({Driver::reach(clip).value(),
                     {pivot.x + 200 * std::sin(angle), pivot.y - 200 * std::cos(angle)}});
    }

    // The answer comes from the flag alone, so it says nothing about the hands while open(1) is
    // already set. Settings that must fail have to be tried before the one that opens.
    bool clockOpensAt(double small, double big) {
        player.go({"hit3", "zss1"});
        dragHand("bigStroke", big);
        dragHand("smallStroke", small);
        player.wait(300ms);
        return player.has(open(1));
    }
};

TEST_F(Level4, TheDarkTakesEveryTapUntilTheTorchIsLit) {
    EXPECT_THAT(player.level().bar(), ElementsAre(6));
    EXPECT_FALSE(player.canTap("hit4"));
    EXPECT_TRUE(player.canTap("options"));

    player.select(6);
    player.go({"hit4", "hitstobj1"});  // the torch fits nothing, and stays lit
    player.drag({{40, 40}, {300, 200}});
    EXPECT_TRUE(player.clip("dragcir").visible());
    EXPECT_EQ(player.clip("dragcir").position(), (Point{300, 200}));

    player.go({});
    player.wait(100ms);
    EXPECT_THAT(player.level().bar(), ElementsAre(6));
    EXPECT_FALSE(player.canTap("stobj6"));
}

TEST_F(Level4, TheClockWantsItsClueAndForgivesAnythingShortOfTheNextHour) {
    player.select(6);
    EXPECT_FALSE(clockOpensAt(8, 5));
    player.go({"hit1"});
    // Four pairs have one hand a whole hour off, (5, 8) swaps the hands, and (4, 7) has both
    // wrong.
    for (const auto& [small, big] : {std::pair{7, 5}, {9, 5}, {8, 4}, {8, 6}, {5, 8}, {4, 7}})
        EXPECT_FALSE(clockOpensAt(small, big)) << small << " and " << big;
    // Both hands are 0.4 of an hour off, one late and one early: 252 degrees for 240, and 138 for
    // 150.
    EXPECT_TRUE(clockOpensAt(8.4, 4.6));
    EXPECT_EQ(player.level().view(), "zoom5");
}

TEST_F(Level4, NothingElectricWorksInThePowerCut) {
    player.select(6);
    player.go({"hit5"});
    EXPECT_FALSE(player.canTap("thing4"));
    player.go({"hit10"});
    EXPECT_FALSE(player.canTap("zss6"));
    player.go({"hit9", "m1"});
    // The tap itself goes through here, unlike those above, but must leave the clip on its first
    // frame.
    EXPECT_EQ(player.frame("m1"), 1);
    player.go({"hit6"});
    EXPECT_EQ(player.frame("lightbox"), 1);
    player.go({"hit7", "zss2"});
    player.dial({"n", 4}, {3, 6, 7, 10});
    EXPECT_FALSE(player.has(open(4)));
}

TEST_F(Level4, LeavingTheSwitchesTooSoonKeepsTheBeamUntilTheyAreSetAgain) {
    ASSERT_TRUE(walkUntil(fr(71)));
    player.go({});
    player.wait(1000ms);
    EXPECT_THAT(player.level().bar(), IsEmpty());
    EXPECT_TRUE(player.clip("dragcir").visible());

    // A second walkUntil calls the walkthrough from its first command again, on the level as the
    // steps above left it.
    ASSERT_TRUE(walkUntil(open(2)));
    EXPECT_FALSE(player.clip("black_batch").visible());
    EXPECT_FALSE(player.clip("dragcir").visible());
    player.go({"hit4"});
    EXPECT_EQ(player.frame("lbox.ind"), 2);
    for (const char* spent : {"fg", "hitstobj1"}) EXPECT_FALSE(player.canTap(spent)) << spent;
}

TEST_F(Level4, TheSignShowsItsFiguresAfterThePhotocopyAndItsKeyAtTheNextVisit) {
    ASSERT_TRUE(walkUntil(th(8)));
    player.go({"hit9"});
    EXPECT_FALSE(player.clip("dia1").visible());
    player.examine(8);
    EXPECT_TRUE(player.clip("dia1").visible());

    ASSERT_TRUE(walkUntil(open(11)));
    EXPECT_EQ(player.frame("dia"), 1);
    EXPECT_TRUE(player.clip("marquee").visible());
    // The figure changes frame only across this absence: it is still on frame 1 before leaving,
    // and on frame 2 when hit9 is opened again.
    player.go({});
    player.wait(3500ms);
    EXPECT_TRUE(player.clip("flash").playing());
    player.go({"hit9"});
    EXPECT_EQ(player.frame("dia"), 2);
}

}  // namespace
}  // namespace plumwick
