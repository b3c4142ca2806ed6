// The rules of the clock's hands, the pattern lock and the studs, as the clockmaker's parlour shows them.
#include <cmath>
#include <numbers>

#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Level3 : public testing::Test, public Play {
protected:
    Level3() : Play(3) {}

    void fetchWatch() {
        player.go({"hit2", "opb", "thing4"});
        player.examine(4);
    }

    // Drags a hand to a clock hour, 30 degrees apiece, clockwise from twelve. Stage y grows
    // downwards, hence the minus before the cosine: hour 3 ends at pivot + (100, 0), hour 10 at
    // about pivot + (-86.6, -50).
    void turn(const std::string& hand, double hour) {
        const Clip& clip = player.clip(hand);
        const Point pivot = player.clip("clock_mc").position();
        const double angle = hour * std::numbers::pi / 6;
        player.drag({Driver::reach(clip).value(),
                     {pivot.x + 100 * std::sin(angle), pivot.y - 100 * std::cos(angle)}});
    }

    /// Says whether the clock opens.
    bool setHands(double big, double small) {
        // Enters the clock's view anew on every call, which matters after a failed try without the
        // watch, when the hands are dead until the next visit.
        player.go({"hit3"});
        turn("bigStroke", big);
        turn("smallStroke", small);
        player.wait(300ms);
        return player.has(open(3));
    }

    void fetchPhoneAndDiary() {
        player.go({"hit2", "thing5"});
        player.go({"hit8", "zs7"});
        player.dial({"m", 8}, {1, 4, 2, 3, 5, 8, 6, 7});
        player.take(8);
    }

    /// Slides from dot to dot in small steps, as a finger does. Says whether the phone unlocks.
    bool draw(const std::vector<int>& dots) {
        constexpr int kSteps = 20;
        const auto centre = [&](int dot) { return player.clip(numbered("sol7.b", dot)).stageBox().centre(); };
        // The path begins on the first dot, so its first leg has no length and merely repeats that
        // point. Eight dots give 1 + 8 * 20 = 161 points.
        std::vector<Point> way{centre(dots.front())};
        for (const int dot : dots) {
            const Point from = way.back();
            const Point to = centre(dot);
            for (int n = 1; n <= kSteps; ++n)
                way.push_back({from.x + (to.x - from.x) * n / kSteps, from.y + (to.y - from.y) * n / kSteps});
        }
        player.drag(way);
        return player.has(open(13));
    }

    /// Returns the studs that are down afterwards.
    std::vector<int> press(const std::vector<int>& studs) {
        for (const int stud : studs) player.tap(numbered("puzzz.g", stud));
        // Read back by stud number, so the result is in rising order whatever the order of the
        // presses.
        std::vector<int> down;
        for (int stud = 1; stud <= 25; ++stud) {
            if (player.frame(numbered("puzzz.g", stud)) == 2) down.push_back(stud);
        }
        return down;
    }
};

TEST_F(Level3, TheClockForgivesAnUnsteadyHandButNotTheNextHour) {
    fetchWatch();
    // The right setting is 10 and 5. Being off by 0.8 of an hour on one hand is refused, as are
    // the two hands exchanged, while 0.4 off on both, or 12 degrees, is accepted.
    for (const auto& [big, small] : {std::pair{9.2, 5.0}, {10.8, 5.0}, {10.0, 4.2}, {10.0, 5.8}, {5.0, 10.0}})
        EXPECT_FALSE(setHands(big, small)) << big << " " << small;
    EXPECT_TRUE(setHands(10.4, 4.6));
    EXPECT_FALSE(player.holds(4));

    player.go({"thing9"});  // from across the room
    player.go({"hit3"});
    EXPECT_THAT(player.level().bar(), ElementsAre(9));
    EXPECT_FALSE(player.clip("thing9").visible());
}

TEST_F(Level3, AHandStaysPlacedUntilItIsMovedAgain) {
    fetchWatch();
    player.go({"hit3"});
    turn("smallStroke", 5);
    // Takes the small hand off its right hour, so placing the big one must not open the clock.
    // Later the small hand alone is moved back, and the big one still counts.
    turn("smallStroke", 3);
    turn("bigStroke", 10);
    player.wait(1s);
    EXPECT_FALSE(player.has(open(3)));
    turn("smallStroke", 5);
    player.wait(300ms);
    EXPECT_TRUE(player.has(open(3)));
}

TEST_F(Level3, AClockSetWithoutTheWatchStaysShutAndCanBeTriedOnTheNextVisit) {
    EXPECT_FALSE(setHands(10, 5));
    EXPECT_FALSE(player.canTap("bigStroke"));
    fetchWatch();
    EXPECT_TRUE(setHands(9.6, 5.4));
}

TEST_F(Level3, ThePhoneTakesExactlyItsPatternFromEitherEndOnceTheDiaryWasSeen) {
    fetchPhoneAndDiary();
    player.openPanel(5);
    EXPECT_FALSE(draw({1, 2, 4, 5, 3, 6, 8, 7}));
    // The trace of the refused pattern is gone again.
    EXPECT_EQ(player.clip("sol7.a1").alpha(), 0);
    player.closePanel();

    player.examine(8);
    player.openPanel(5);
    // One dot short, then one dot too many: the pattern has to match in full, and running through
    // it is not enough. The same dots backwards unlock the phone.
    EXPECT_FALSE(draw({1, 2, 4, 5, 3, 6, 8}));
    EXPECT_FALSE(draw({1, 2, 4, 5, 3, 6, 8, 7, 4}));
    EXPECT_TRUE(draw({7, 8, 6, 3, 5, 4, 2, 1}));
    player.closePanel();
    EXPECT_THAT(player.level().bar(), ElementsAre(5));
    EXPECT_EQ(player.frame("obj5"), 2);
}

TEST_F(Level3, AStudOutOfTurnLetsThemAllUpButAPressedOneChangesNothing) {
    player.go({"hit6"});
    // After 1, 2, 7 the path goes on with 12. Pressing 2 and 1 again keeps the three down, but 17
    // skips a stud and lets them up, as 3 does after 1, 2.
    EXPECT_THAT(press({1, 2, 7, 2, 1}), ElementsAre(1, 2, 7));
    EXPECT_THAT(press({17}), IsEmpty());
    EXPECT_THAT(press({1, 2, 3}), IsEmpty());
    EXPECT_FALSE(player.has(pv(1)));
}

TEST_F(Level3, TheFirstStudClearsAPathLeftFromAnEarlierVisit) {
    player.go({"hit6"});
    press({1, 2, 7});
    player.go({"hit6"});
    // The order of these two presses matters: 12 followed by 1 leaves just 12 down. It takes
    // another press of 1 to put that stud down as well.
    EXPECT_THAT(press({12, 1}), ElementsAre(12));
    EXPECT_FALSE(player.has(pv(3)));
    EXPECT_THAT(press({1}), ElementsAre(1, 12));
}

TEST_F(Level3, AFinishedPathWaitsForThePhoneAndOneMorePress) {
    fetchPhoneAndDiary();
    player.examine(8);
    player.go({"hit6"});
    // The whole path is laid while the phone is still locked, so it does not count yet.
    press({1, 2, 7, 12, 17, 18, 13, 8, 9, 14, 19, 20});
    player.openPanel(5);
    ASSERT_TRUE(draw({1, 2, 4, 5, 3, 6, 8, 7}));
    player.closePanel();
    EXPECT_FALSE(player.has(open(10)));
    // Stud 13 is already down, so this press changes no stud, but it makes the finished path be
    // checked again now that the phone is unlocked.
    press({13});
    player.wait(300ms);
    EXPECT_TRUE(player.canTap("thing3"));
    EXPECT_FALSE(player.holds(5));
}

TEST_F(Level3, TheBlindHidesTheSwallowsUntilTheyCountAsSeen) {
    player.go({"hit1"});
    EXPECT_EQ(player.frame("blind"), 1);
    player.go({"hit1", "zss2"});
    player.go({});
    EXPECT_EQ(player.frame("blind"), 2);
}

TEST_F(Level3, TheCogIsKeptWhileThereIsNoCurrent) {
    fetchPhoneAndDiary();
    player.examine(8);
    player.openPanel(5);
    draw({1, 2, 4, 5, 3, 6, 8, 7});
    // With the phone unlocked beforehand, the last stud of the path is enough and no extra press
    // is needed.
    player.go({"hit6"});
    press({1, 2, 7, 12, 17, 18, 13, 8, 9, 14, 19, 20});
    player.wait(300ms);
    player.take(3);
    player.go({"hit5"});
    player.useOn(3, 2);
    player.take(1);

    player.go({"hit10"});
    player.useOn(1, 4);
    // The refused cog stays with the player and g3 stays dead. Finishing the level afterwards
    // shows that the early try spoils nothing.
    EXPECT_TRUE(player.holds(1));
    EXPECT_FALSE(player.canTap("swipe.g3"));
    EXPECT_TRUE(finish());
}

}  // namespace
}  // namespace plumwick
