// The camera, and what else is peculiar to the curiosity shop.
#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Inheriting from Play gives each test a fresh level 10 and lets it use player, driver, finish()
// and walkUntil() directly.
class Level10 : public testing::Test, public Play {
protected:
    Level10() : Play(10) {}

    /// Which of the camera's controls are up.
    std::vector<std::string> shown() const {
        // Names come out in the order of the list below, which is what ElementsAre compares. Being
        // visible does not mean being tappable: hit20 can be up and still refuse a tap.
        std::vector<std::string> names;
        for (const char* name : {"hit20", "pback_btn", "stop_mc"}) {
            if (player.level().root().child(name).visible()) names.emplace_back(name);
        }
        return names;
    }
    const Pose& picture() const { return player.clip("baseImage").pose(); }
};

TEST_F(Level10, TheCameraFliesToASpotAndHomeAgain) {
    EXPECT_THAT(shown(), ElementsAre("hit20"));
    const Point spot = player.clip("hit14").position();
    player.tap("hit14");
    // The flag is set by the tap itself, a full second before the camera arrives.
    EXPECT_TRUE(player.has(gap(22)));
    player.wait(999ms);
    EXPECT_THAT(shown(), ElementsAre("stop_mc"));
    player.wait(1ms);
    EXPECT_THAT(shown(), ElementsAre("pback_btn"));
    EXPECT_EQ(picture().scaleY, 17);
    // A picture point p lands on the stage at pose + 17 * p, so the spot ends up at (573.5,
    // 329.5). A spot at x = 100 would need the picture at x = 573.5 - 1700 = -1126.5.
    EXPECT_NEAR(picture().x + 17 * spot.x, 573.5, 1e-6);
    EXPECT_NEAR(picture().y + 17 * spot.y, 329.5, 1e-6);

    player.tap("pback_btn");
    player.wait(499ms);
    EXPECT_THAT(shown(), IsEmpty());
    player.wait(1ms);
    EXPECT_THAT(shown(), ElementsAre("hit20"));
    EXPECT_EQ(player.clip("baseImage").position(), Point{});
    EXPECT_EQ(picture().scaleX, 1);
}

TEST_F(Level10, EachSpotHasAHitAreaOfItsOwnAndFillsTheView) {
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        const std::string hit = numbered("hit", n);
        // Comparing with the lower numbers is enough to check each pair once.
        for (int other = 1; other < n; ++other)
            EXPECT_FALSE(player.clip(hit).overlaps(player.clip(numbered("hit", other)))) << other;
        player.go({hit});
        // Maps the room's rectangle through the spot's own transform: once the camera is there, it
        // must start at the stage's origin and have the room's width, to within one unit.
        const Rect seen = player.clip(numbered("spot", n)).toStage().map(kRoomArea);
        for (const double error : {seen.x, seen.y, seen.width - kRoomArea.width}) EXPECT_NEAR(error, 0, 1);
    }
}

TEST_F(Level10, NothingInThePictureTakesTapsFromAfar) {
    player.beforeCommand = [&](const std::string& command) {
        // Looks only while hit1 can be tapped, because close up the picture's own parts are meant
        // to take taps.
        if (!command.starts_with("tap hit") || !player.canTap("hit1")) return;
        EXPECT_THAT(driver.run("controls"), testing::Not(testing::HasSubstr("baseImage")));
    };
    EXPECT_TRUE(finish());
}

TEST_F(Level10, APickedTileGlowsAndAnEarlyAnswerCountsAtTheFirstTapAfterItsClue) {
    player.go({"hit9", "qd8.s2"});
    EXPECT_TRUE(player.clip("qd8.s2").glow());
    const int piece = player.frame("qd8.s2");
    // A second tap on the picked tile drops the choice and leaves its frame alone, so a tile is
    // not swapped with itself.
    player.tap("qd8.s2");
    EXPECT_FALSE(player.clip("qd8.s2").glow());
    EXPECT_EQ(player.frame("qd8.s2"), piece);

    player.swapInto({"qd8.s", 6}, {4, 6, 1, 3, 5, 2});
    EXPECT_FALSE(player.has(open(8)));
    // The tiles already stand in the right order here, but setting the clue's flag opens nothing
    // by itself. The next tap on a tile triggers the check, and afterwards the tiles are dead.
    player.level().setFlag(gap(11));
    player.tap("qd8.s1");
    player.wait(300ms);
    EXPECT_TRUE(player.has(open(8)));
    EXPECT_FALSE(player.canTap("qd8.s3"));
}

TEST_F(Level10, TheRouteAppearsOnACupThatIsAlreadyOpen) {
    // Sets the flags directly instead of playing the steps that earn them. With gap(11) among
    // them, the qd8 tiles count as soon as they are right.
    for (const Flag& flag : {use(10), use(11), use(12), use(13), gap(11)}) player.level().setFlag(flag);
    player.go({"hit16"});
    player.swapInto({"qd7.s", 6}, {5, 1, 4, 2, 6, 3});
    ASSERT_EQ(player.frame("rott"), 2);
    EXPECT_FALSE(player.clip("cupk2").visible());
    player.go({"hit9"});
    player.swapInto({"qd8.s", 6}, {4, 6, 1, 3, 5, 2});
    EXPECT_TRUE(player.clip("cupk2").visible());
}

TEST_F(Level10, APendantNeedsTheMedallionAboveIt) {
    ASSERT_TRUE(walkUntil(th(13)));
    player.go({"hit12"});
    // Refused, so item 5 stays with the player until item 13 hangs on place 6.
    player.useOn(5, 10);
    EXPECT_TRUE(player.holds(5));
    EXPECT_FALSE(player.clip("board.s5").visible());
    player.useOn(13, 6);
    player.useOn(5, 10);
    EXPECT_TRUE(player.clip("board.s5").visible());
}

TEST_F(Level10, TheBoardGivesNothingAwayUntilItsLastPieceHangs) {
    for (int placed = 1; placed <= 8; ++placed) {
        SCOPED_TRACE(placed);
        // Each walk goes on from where the last one stopped, from use(6) for the first piece to
        // use(13) for the eighth.
        ASSERT_TRUE(walkUntil(use(5 + placed)));
        EXPECT_TRUE(player.clip(numbered("tally.lamp", placed)).visible());
        EXPECT_EQ(player.clip("pictures").visible(), placed == 8);
        EXPECT_EQ(player.frame("lidbolt"), placed == 8 ? 2 : 1);
    }
}

TEST_F(Level10, ALooseThingTwinklesUntilItIsTaken) {
    player.wait(4400ms);  // well into its third twinkle
    EXPECT_THAT(player.frame("twinkle12"), testing::AllOf(testing::Gt(1), testing::Lt(20)));
    player.go({"hit7", "thing12"});
    EXPECT_TRUE(player.holds(12));
    EXPECT_FALSE(player.clip("twinkle12").visible());
    EXPECT_TRUE(player.clip("twinkle13").visible());
}

TEST_F(Level10, ACloseButtonTappedTwiceLeavesTheNextPanelOpen) {
    player.go({"hit18", "thing20"});
    player.go({"hit19", "thing16"});
    player.openPanel(20);
    player.tap("close7");
    player.wait(150ms);
    // This tap falls while the panel is already closing. Were it to start another closing, panel
    // 16, opened 50 ms later, could be taken down by it.
    player.tap("close7");
    player.wait(50ms);
    player.openPanel(16);
    ASSERT_TRUE(player.level().panels().shown());
    EXPECT_EQ(player.level().panels().shown()->item, 16);
    EXPECT_FALSE(player.canTap("pback_btn"));
}

TEST_F(Level10, TheCameraIsHomeBeforeTheDoorEndsTheLevel) {
    ASSERT_TRUE(walkUntil(use(4)));
    EXPECT_FALSE(player.canTap("pback_btn"));
    // The level ends 1200 ms after the door. One millisecond earlier the camera must be home, with
    // hit20 visible but dead.
    player.wait(1199ms);
    EXPECT_EQ(picture().scaleX, 1);
    EXPECT_THAT(shown(), ElementsAre("hit20"));
    EXPECT_FALSE(player.canTap("hit20"));
    EXPECT_FALSE(player.escaped());
    player.wait(1ms);
    EXPECT_TRUE(player.escaped());
}

}  // namespace
}  // namespace plumwick
