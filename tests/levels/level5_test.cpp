// The puzzles that the solicitor's study is the first to use, and its far copies that take taps.
#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class Level5 : public testing::Test, public Play {
protected:
    Level5() : Play(5) {}

    std::vector<int> frames(const Series& series) { return series.frames(player.level().scene()); }

    /// The numbers of the clips that show their second frame: lit lamps, pressed buttons.
    std::vector<int> on(const std::string& prefix) {
        // 35 is the highest tile number. Names that don't exist are skipped, so the same loop
        // serves the sparse lamps and the 16 buttons of the box.
        std::vector<int> numbers;
        for (int n = 1; n <= 35; ++n) {
            const Clip* clip = driver.find(numbered(prefix, n));
            if (clip && clip->frame() == 2) numbers.push_back(n);
        }
        return numbers;
    }

    void tapAll(const std::string& prefix, const std::vector<int>& numbers) {
        for (const int n : numbers) player.tap(numbered(prefix, n));
    }

    // Three taps at most, so a tile that never comes to rotation 0 can't hang the test. The wait
    // after each tap lets the turn end before the rotation is read again.
    void turnUpright(int tile) {
        for (int turns = 0; turns < 3 && player.clip(numbered("m", tile)).rotation() != 0; ++turns) {
            player.tap(numbered("m", tile));
            player.wait(350ms);
        }
    }
};

TEST_F(Level5, BooksTradePlacesInPairsAndCountOnlyAfterASwapWithTheCatalogueRead) {
    const Series books{"pp", 8};
    player.go({"hit7", "zs41"});
    std::vector<int> expected = frames(books);
    std::swap(expected[0], expected[1]);
    // Books 1 and 2 trade places; the tap on 3 only begins a new pair, so nothing else may have
    // moved.
    tapAll("pp", {1, 2, 3});
    EXPECT_EQ(frames(books), expected);

    player.swapInto(books, {5, 4, 1, 2, 8, 7, 3, 6});
    EXPECT_FALSE(player.has(open(18)));
    player.level().setFlag(open(8));
    // The order is already right and the flag is set, but only a finished pair sets off the check.
    // The first tap begins a pair; the second, on the same book, ends it without changing the
    // order.
    player.tap("pp4");
    EXPECT_FALSE(player.has(open(18)));
    player.tap("pp4");
    EXPECT_TRUE(player.has(open(18)));
    EXPECT_EQ(player.frame("booksel"), 2);
}

TEST_F(Level5, LampsFollowTheirCircuitsAndTheLatchNeedsEveryTile) {
    ASSERT_TRUE(walkUntil(use(1)));
    player.wait(300ms);
    for (const int tile : {23, 24, 34, 35}) turnUpright(tile);
    EXPECT_THAT(on("ml"), IsEmpty());
    turnUpright(29);
    EXPECT_THAT(on("ml"), ElementsAre(23, 34));
    // Turning tile 24 away puts out lamp 23 but not 34, so the two lamps hang on different tiles
    // although tile 29 lit both.
    player.tap("m24");
    player.wait(350ms);
    EXPECT_THAT(on("ml"), ElementsAre(34));

    for (int tile = 1; tile <= 35; ++tile) {
        // Tile 6 is left as it was dealt. Twelve lamps burn without it, which shows that the latch
        // looks at the tiles and not just at the lamps.
        if (tile != 6) turnUpright(tile);
    }
    player.wait(1s);
    EXPECT_EQ(on("ml").size(), 12U);
    EXPECT_FALSE(player.has(open(15)));
    turnUpright(6);
    player.wait(300ms);
    EXPECT_TRUE(player.canTap("thing2"));
}

TEST_F(Level5, ThePuzzleBoxForgivesALiftedButtonButNotAWrongOneOrBeingPutAway) {
    ASSERT_TRUE(walkUntil(th(11)));
    player.openPanel(11);
    // The second press of 3 lifts it again, so 1 and 7 remain and the try goes on.
    tapAll("b", {1, 3, 7, 3});
    EXPECT_THAT(on("b"), ElementsAre(1, 7));
    tapAll("b", {3, 5});
    EXPECT_THAT(on("b"), ElementsAre(1, 3, 5, 7));
    player.tap("b14");
    EXPECT_THAT(on("b"), IsEmpty());

    tapAll("b", {1, 3, 1, 1});
    EXPECT_THAT(on("b"), IsEmpty()) << "the first button, pressed anew, ends the try";

    tapAll("b", {1, 3});
    player.closePanel();
    player.openPanel(11);
    // 7 was accepted after 1 and 3 in the first try. Here it goes dark, because closing the panel
    // dropped those two and 7 can't begin a try.
    player.tap("b7");
    EXPECT_THAT(on("b"), IsEmpty());
}

TEST_F(Level5, TheOpenedPuzzleBoxKeepsItsMedallionAndGoesWithIt) {
    ASSERT_TRUE(walkUntil(open(12)));
    player.closePanel();
    EXPECT_EQ(player.frame("obj11"), 2);
    EXPECT_THAT(frames({"b", 16}), Each(2));
    player.examine(11, {"thing12"});
    EXPECT_THAT(player.level().bar(), ElementsAre(2, 12));
}

TEST_F(Level5, TheFarKeyholeLeadsAnEmptyHandCloserAndTakesTheKey) {
    ASSERT_TRUE(walkUntil(th(10)));
    player.go({"hitstobj1"});
    EXPECT_EQ(player.level().view(), "zoom13");

    player.go({});
    // The key is used from the main view, which must stay where it is; the tap on hit8 afterwards
    // finds what the key has freed.
    player.useOn(10, 1);
    EXPECT_EQ(player.level().view(), "bg1");
    EXPECT_FALSE(player.holds(10));
    player.tap("hit8");
    EXPECT_TRUE(player.canTap("m1"));
}

}  // namespace
}  // namespace plumwick
