/*
 * Checks how play time becomes a score and what of it survives in the save file. The clock tests
 * stay within one game and read its counters. The SavedProgress tests start several games on one
 * folder, each standing for a new run of the program.
 */
#include <fstream>

#include "support/toy_game.h"

namespace plumwick {
namespace {

TEST(Score, IsFiveMillionOverTheSeconds) {
    // The quotient is cut to a whole number, so 3 seconds give 1,666,666 and anything above five
    // million seconds gives 0. Zero seconds also score 0 instead of dividing by zero.
    for (const auto& [seconds, score] : {std::pair{0, 0}, {1, 5'000'000}, {3, 1'666'666}, {5'000'001, 0}}) {
        EXPECT_EQ(Progress::scoreOf(seconds), score);
    }
}

TEST(Clocks, StandWhileThePanelIsOpenAndGoOnWithOneTimer) {
    ToyGame game;
    game.spend(3, 20);
    for (int time = 0; time < 10; ++time) game.play("tap options; wait 3000; tap closeOp");
    // Starting a running clock again must not add a timer: ten seconds take the count from 20 to
    // 30, not to 40. The thirty seconds spent with the panel open added nothing.
    game.game().startClock(3);
    EXPECT_EQ(game.play("wait 10000; get root timeCount3"), "30");
    game.play("tap options; wait 500; tap menuBtn; wait 5000");
    game.spend(3, 20);
    EXPECT_EQ(game.play("get root timeCount3"), "50");
}

// Each spell with the panel shut is shorter than a second, so a clock that began its second afresh at
// every closing would never count one.
TEST(Clocks, KeepThePartOfASecondRunBeforeThePanelOpened) {
    ToyGame game;
    game.spend(2, 3);
    // Twenty shut spells of 400 ms make 8 s, which on top of the first 3 give 11.
    for (int time = 0; time < 20; ++time) game.play("tap options; wait 400; tap closeOp; wait 400");
    EXPECT_EQ(game.play("get root timeCount2"), "11");
    EXPECT_EQ(game.play("wait 10000; get root timeCount2"), "21");
}

TEST(Clocks, OneStartedUnderThePanelWaitsForItToClose) {
    ToyGame game;
    EXPECT_EQ(game.play("level 1; tap options; wait 5000; get root timeCount1"), "0");
    EXPECT_EQ(game.play("tap closeOp; wait 3000; get root timeCount1"), "3");
    // The half second outlasts the toy level's 400 ms, so its clock has been asked for before the
    // menu button ends the level. That request must lapse with the level.
    EXPECT_EQ(game.play("level 2; tap options; wait 500; tap menuBtn; wait 5000; get root timeCount2"), "0");
}

TEST(Clocks, AScoredLevelNeverCountsAgainInThatPlay) {
    ToyGame game;
    game.spend(1, 2);
    game.game().scoreFunc(1);
    game.game().startClock(1);
    EXPECT_EQ(game.play("tap options; wait 500; tap closeOp; wait 5000; get root timeCount1"), "2");
}

class SavedProgress : public testing::Test {
protected:
    std::filesystem::path file() const { return folder_.path() / "Vornel.json"; }
    DriverOptions device() const { return {.data = folder_.path()}; }

private:
    // Google Test builds a new fixture for each test, so two tests never share a save, while the
    // games inside one test do.
    TemporaryFolder folder_;
};

TEST_F(SavedProgress, TheFirstScoreIsSavedAtOnceAndKeptForGood) {
    ToyGame first(device());
    first.spend(1, 120);
    EXPECT_FALSE(std::filesystem::exists(file()));
    first.play("tap door");

    // The first game is still alive here, so the score must have been written by the tap itself
    // and not on shutdown.
    ToyGame second(device());
    EXPECT_EQ(second.play("get root gameScore1"), "41666");
    EXPECT_EQ(second.solve(1, 7), "41666");
    EXPECT_EQ(ToyGame(device()).play("get root timeCount1"), "120");
}

TEST_F(SavedProgress, ALevelOnlyBegunKeepsCountingAcrossSavesAndRuns) {
    ToyGame first(device());
    first.spend(3, 10);
    first.solve(2, 5);
    first.spend(3, 10);
    first.solve(4, 5);
    // The save made by level 4's score holds 10 + 10 s for level 3. With 40 more that is 60 s, and
    // 5,000,000 / 60 gives 83333.
    EXPECT_EQ(ToyGame(device()).solve(3, 40), "83333");
}

TEST_F(SavedProgress, NothingIsSavedAsZero) {
    EXPECT_EQ(ToyGame(device()).solve(1, 0), "0");
    const JsonStore store(file(), DriverOptions{}.log);
    EXPECT_EQ(store.get("selectCnt"), 22);
    std::ostringstream text;
    text << std::ifstream(file()).rdbuf();
    EXPECT_THAT(text.str(), testing::Not(testing::ContainsRegex("gameScore|timeCount")));
}

TEST_F(SavedProgress, OnlyOpenLevelsCanBeChosenAndSolvingOpensTheNext) {
    std::ofstream(file()) << R"({"selectCnt": 1})";
    ToyGame game(device());
    EXPECT_EQ(game.play("wait 4500; tap play_btn; get frame levl2"), "1");
    EXPECT_FALSE(Driver::reach(*game.find("levl2")));
    game.play("tap levl1; wait 2000; tap door; wait 500; tap nextbtnn; tap levl2");
    game.solve(7, 1);
    // Solving 7 has opened 8; solving an earlier level afterwards must not lower that.
    game.solve(2, 1);
    EXPECT_EQ(ToyGame(device()).play("get root selectCnt"), "8");
}

TEST_F(SavedProgress, DamagedValuesCountAsAbsent) {
    std::ofstream(file()) << R"({"selectCnt": 0, "gameScore1": -4, "timeCount1": 1e30, "timeCount2": 9.7})";
    ToyGame game(device());
    EXPECT_EQ(game.play("get root selectCnt"), "22");
    EXPECT_EQ(game.play("get root timeCount2"), "9");
    // Both damaged values of level 1 are ruled out at once: a kept score would be shown again, and
    // a kept time would change the 2 s behind 2,500,000.
    EXPECT_EQ(game.solve(1, 2), "2500000");
}

}  // namespace
}  // namespace plumwick
