// Packages in the real game, played with a finger.
#include <gmock/gmock.h>

#include "level_server.h"
#include "platform/art/art_library.h"
#include "playtest/driver.h"

namespace plumwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The game is declared last and so ends first, while the server, log, art and data folder that it
// was started with still exist.
class DownloadedLevelTest : public testing::Test {
protected:
    // Starting again replaces the server and the game but keeps the data folder, so saved scores
    // carry over. The zip is made once, and its bytes are both served and used for the digest.
    void startGame(const PackageFiles& level12) {
        const std::string zip = zipped(level12);
        server.emplace(zip);
        DriverOptions options{.data = data.path(),
                              .log = [this](const std::string& line) { log.push_back(line); }};
        options.settings.packages[12] = server->addressFor(zip);
        log.clear();
        game.emplace(art, std::move(options));
    }
    /// A package whose art is one blocker over the whole stage.
    void startGame(const std::string& script) {
        startGame(
            {{"level.svg", R"(<svg><g data-name="wall" data-blocker="" data-touch="0 0 1334 750"/></svg>)"},
             {"level.lua", script}});
    }
    void play(std::initializer_list<const char*> commands) {
        for (const char* command : commands) EXPECT_EQ(game->run(command), "ok") << command;
    }
    std::string get(const std::string& what) { return game->run("get " + what); }

    ArtLibrary art{folderReader(PLUMWICK_SOURCE_DIR "/art")};
    TemporaryFolder data;
    std::optional<LevelServer> server;
    std::vector<std::string> log;
    std::optional<Driver> game;
};

TEST_F(DownloadedLevelTest, TheBoathouseIsPlayedToAScoreThatOutlastsARestart) {
    startGame(boathouse());
    play({"level 12", "wait 40000", "tap door", "wait 10000", "tap chest_btn", "tap dial1", "tap dial1",
          "tap dial2", "tap dial3", "tap dial3"});
    EXPECT_EQ(get("visible loader_mc"), "ok 0");
    // The dials have had 2, 1 and 2 taps, one short of the 2, 1 and 3 with which the test goes on
    // to reach the key.
    EXPECT_EQ(get("frame lid"), "ok 1");
    play({"tap dial3", "tap key", "tap back_btn", "tap door", "wait 2000"});
    EXPECT_EQ(get("screen"), "ok escapepage");
    EXPECT_EQ(get("text levelscore_txt"), "ok 100000");
    EXPECT_THAT(get("ads"), HasSubstr("interstitial"));
    EXPECT_THAT(log, ElementsAre());

    startGame(boathouse());
    EXPECT_EQ(get("root gameScore12"), "ok 100000");
}

// Setting the id to 0 stops the level's clock, and another value starts it. The direct call counts
// 1 and the clock adds 2 in the 2.5 seconds from 5000 to 7500, which makes 3. Had the second
// assignment started another clock beside the first, the count would be higher.
TEST_F(DownloadedLevelTest, AScriptReachesItsClockByName) {
    startGame(R"(function start()
        assert(root.tId12 ~= 0 and root.tId13 == 0 and root.bgClip == nil)
        root.tId12 = 0
        root.timerFunc12()
        root.timerFunc13()
        level:after(5000, function() root.tId12 = 1 root.tId12 = 2 end)
    end)");
    play({"level 12", "wait 7500"});
    EXPECT_EQ(get("root timeCount12"), "ok 3");
    EXPECT_EQ(get("root timeCount13"), "ok 0");
    EXPECT_THAT(log, ElementsAre());
}

// The scripts fail while loading, in start, in an endless loop that keeps calling the game, and on
// an unknown screen; two of them change the options' clips first. Each must leave one line in the
// log, a stopped clock and options that open, close and lead away.
TEST_F(DownloadedLevelTest, AFailedPackageLeavesTheOptionsAndTheBackKeyWorking) {
    for (const char* script :
         {"while true do end", "function start() root.options.visible = false io.open('a') end",
          "function start() root.ophide.visible = true while true do root.incFunc() end end",
          "function start() root.gotoAndStop('nowhere') end"}) {
        SCOPED_TRACE(script);
        startGame(script);
        play({"level 12", "wait 5000", "back", "tap no_btn", "wait 1000", "tap options", "wait 1000",
              "tap closeOp", "wait 5000", "tap options", "wait 1000", "tap levelSelectBtn"});
        EXPECT_EQ(get("screen"), "ok levelpage");
        EXPECT_EQ(get("root timeCount12"), "ok 0");
        EXPECT_THAT(log, ElementsAre(HasSubstr("level12.zip")));
    }
}

TEST_F(DownloadedLevelTest, APackageNeitherCoversTheOptionsNorActsOnceLeft) {
    // The package's wall takes touches over the whole stage, yet the options button has to get its
    // tap. The timer is due at 3000, after the level was left but within the last wait, so a
    // script still running would change the screen.
    startGame("function start() level:after(3000, function() root.gotoAndStop('escapepage') end) end");
    play({"level 12", "wait 100"});
    // Without a loaded level the rest would pass for the wrong reason.
    ASSERT_NE(game->level(), nullptr);
    play({"tap options", "wait 1000", "tap levelSelectBtn", "level 13", "wait 5000"});
    EXPECT_EQ(get("screen"), "ok addlevel");
}

TEST_F(DownloadedLevelTest, ADownloadThatEndsAfterTheLevelScreenWasLeftIsDropped) {
    startGame(boathouse());
    play({"level 12"});
    ASSERT_EQ(game->level(), nullptr) << "a download completes only at the next wait";
    // Leaves the screen with no wait in between, so the download is still pending.
    game->game().gotoScreen("levelpage");
    play({"level 13", "wait 5000"});
    EXPECT_EQ(game->level(), nullptr);
    EXPECT_EQ(get("root timeCount12"), "ok 0");
    // The one line comes from level 13, which was given no package here; dropping the download of
    // level 12 is not reported.
    EXPECT_THAT(log, ElementsAre(HasSubstr("no digest")));
}

}  // namespace
}  // namespace plumwick
