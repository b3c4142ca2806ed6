// What is peculiar to the schoolhouse: its run grid, its tile picture and its computer.
#include <numeric>

#include "levels/level_fixture.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;
using Cells = std::vector<int>;

// Both ends are included: span(13, 17) has five cells. A last more than one below first would turn
// a negative count into a huge size.
Cells span(int first, int last) {
    Cells cells(static_cast<std::size_t>(last - first + 1));
    std::iota(cells.begin(), cells.end(), first);
    return cells;
}

// The first operand is taken by value, so the caller's cells stay as they are.
Cells operator+(Cells first, const Cells& second) {
    for (const int cell : second) first.push_back(cell);
    return first;
}

class Level7 : public testing::Test, public Play {
protected:
    Level7() : Play(7) {}

    void press(const Cells& cells) {
        for (const int cell : cells) player.tap(numbered("s", cell));
    }
    Cells frames(const std::string& clip, int count) {
        return Series{"s", count}.frames({player.level(), player.clip(clip)});
    }
    void goToGrid() { player.go({"next_btn", "hitj1", "tre"}); }
};

TEST_F(Level7, TheGridTakesItsRunsInTurnAndCountsRepeatedPresses) {
    struct Case {
        const char* what;
        Cells presses;
        int lit;
    };
    // The runs are 1 to 6, 7 to 12, 13 to 18 and 19 to 25, and a run counts presses, not lamps. In
    // 1, 1, 2, 3, 4, 5, 6 the first run gets seven presses, so 7 clears the grid. In 13, 13, 14,
    // 15, 16, 17 the third gets its six with 18 still dark, so 19 is accepted and 18 may be lit at
    // the end.
    const std::vector<Case> cases{
        {"any order inside a run", {6, 2, 4, 1, 5, 3, 12, 7}, 8},
        {"a later run too early", span(1, 5) + Cells{7}, 0},
        {"the last run too early", span(1, 17) + Cells{19}, 0},
        {"an earlier run too late", span(1, 7) + Cells{1}, 0},
        {"a fresh start after a mistake", Cells{1, 2, 13} + span(1, 7), 7},
        {"a repeat spoils the next run", Cells{1} + span(1, 7), 0},
        {"a run with seven presses takes no more", span(1, 6) + Cells{1, 1}, 6},
        {"the last run forgives one repeat", span(1, 19) + span(19, 25), 25},
        {"but not two", span(1, 19) + Cells{19} + span(19, 25), 0},
        {"a lamp left dark can come last", span(1, 13) + span(13, 17) + span(19, 25) + Cells{18}, 25},
        {"but not inside the last run", span(1, 13) + span(13, 17) + Cells{19, 18, 20}, 0},
    };
    // Each case counts from nothing, so entering the grid must clear the lamps of the case before.
    // Two cases light all 25 lamps and still leave the grid usable, because no clue is held here.
    for (const Case& c : cases) {
        goToGrid();
        press(c.presses);
        EXPECT_EQ(std::ranges::count(frames("puzp5", 25), 2), c.lit) << c.what;
    }
}

TEST_F(Level7, TheGridOpensOnlyWithBothCluesAndSpendsThemBoth) {
    ASSERT_TRUE(walkUntil(open(4)));
    goToGrid();
    press(span(1, 25));
    player.wait(1s);
    EXPECT_FALSE(player.has(open(5)));

    player.go({"hit2", "thing4"});
    EXPECT_THAT(player.level().bar(), ElementsAre(5, 4));
    goToGrid();
    press(span(1, 25));
    // The solved grid refuses taps at once, before the view changes; the wait below covers that
    // change.
    EXPECT_FALSE(player.canTap("s1"));
    player.wait(300ms);
    EXPECT_EQ(player.level().view(), "zoom18");
    EXPECT_THAT(player.level().bar(), IsEmpty());
}

TEST_F(Level7, ThePictureIsShuffledAnewAtEachVisitAndItsTilesSwapInPairs) {
    ASSERT_TRUE(walkUntil(use(1)));
    player.go({"next_btn"});
    const Cells fromAfar = frames("pp", 16);
    EXPECT_THAT(fromAfar, UnorderedElementsAreArray(span(1, 16)));
    player.go({"next_btn"});
    // Two shuffles could agree by chance, but the fixture's fixed seed makes the outcome the same
    // in every run.
    EXPECT_NE(frames("pp", 16), fromAfar);

    player.go({"next_btn", "hitj3", "der"});
    Cells pieces = frames("puzp3", 16);
    // 5 is paired with itself, which moves nothing, and 2 begins a pair that 16 ends below. Cells
    // count from 1 and the vector from 0, hence indices 1 and 15.
    press({5, 5, 2});
    EXPECT_EQ(frames("puzp3", 16), pieces);
    press({16});
    std::swap(pieces[1], pieces[15]);
    EXPECT_EQ(frames("puzp3", 16), pieces);
}

TEST_F(Level7, TheChipStartsEvenAComputerThatIsOffAndItsCoverStaysOff) {
    ASSERT_TRUE(walkUntil(th(3)));
    player.go({"hit3", "cft", "bbb"});
    player.go({"hit3", "cft"});
    EXPECT_FALSE(player.canTap("bbb"));

    player.select(3);
    player.tap("hitstobj2");
    // Counted from the tap, the player is held at 599 ms and free by 899 ms, while the flag comes
    // at exactly 900 ms.
    player.wait(599ms);
    EXPECT_FALSE(player.canTap("back_btn"));
    player.wait(300ms);
    EXPECT_TRUE(player.canTap("back_btn"));
    EXPECT_FALSE(player.has(gap(78)));
    player.wait(1ms);
    EXPECT_TRUE(player.has(gap(78)));

    player.tap("jjj");
    EXPECT_EQ(player.level().view(), "zoom22");
    player.tap("back_btn");
    EXPECT_EQ(player.level().view(), "zoom15");
}

TEST_F(Level7, ADoorLeftHalfOpenStartsAgainAndEndsTheLevelOnce) {
    ASSERT_TRUE(walkUntil(use(6)));
    player.wait(400ms);
    player.tap("back_btn");
    // Two seconds outlast the 1100 ms that the door needs, so an opening that ran on after the
    // player left would show up as an early escape or a second ending.
    player.wait(2s);
    player.tap("uio");
    player.wait(1099ms);
    EXPECT_FALSE(player.escaped());
    player.wait(1ms);
    EXPECT_TRUE(player.escaped());
    EXPECT_EQ(player.level().endings(), 1);
}

}  // namespace
}  // namespace plumwick
