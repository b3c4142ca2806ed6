/*
 * Talks to the playtest driver in its own command language and checks its answers. run() returns
 * the whole answer to a line, beginning with "ok" or "error", while play() is used for commands
 * joined by semicolons and gives the bare result. Most tests hold such a dialogue within the
 * process; the last one starts the real program with a script as its input and reads its output
 * and exit status.
 */
#include <fstream>

#include "support/toy_game.h"

namespace plumwick {
namespace {

using testing::StartsWith;

// The parent owns the new clip, and the handler refers to that clip itself, so it stays valid
// after this function returns. A click leaves its mark as a rotation, which a test can ask for.
Clip& addButton(Clip& parent, const std::string& name, Rect touch) {
    Clip& button = parent.add(parent.stage().make(std::make_shared<Symbol>(Symbol{.touch = touch}), name));
    button.arm(Event::Click, "turn", [&button] { button.set(&Pose::rotation, 270); });
    return button;
}

TEST(Driver, AnswersEachLine) {
    ToyGame game;
    // One game hears all the lines, so their order matters: the door's flag is still 0 after the
    // press and the move, and turns 1 with the release. Comments and a trailing \r are dropped
    // before a line is read.
    const std::pair<const char*, const char*> dialogue[] = {
        {"", ""},
        {"  # a comment", ""},
        {"level 2  # why not", "ok"},
        {"get screen\r", "ok addlevel"},
        {"get view", "ok room2"},
        {"get bar", "ok 7 3"},
        {"get held", "ok 0"},
        {"get links", "ok"},
        {"controls", "ok cont_mc.door options"},
        {"where options", "ok 1092 705 92 90"},
        {"press 10 10", "ok"},
        {"move -20.5 10", "ok"},
        {"get flag open1", "ok 0"},
        {"release 10 10", "ok"},
        {"get flag open1", "ok 1"},
    };
    for (const auto& [line, answer] : dialogue) EXPECT_EQ(game.run(line), answer) << line;
}

TEST(Driver, BadInputIsAnErrorAndPlayGoesOn) {
    ToyGame game;
    // No level has been started yet, so there is no view to name.
    EXPECT_THAT(game.run("get view"), StartsWith("error "));
    game.play("level 1");
    // Includes level 23, one past the last, and words such as nan, inf and 1e99 that a number
    // parser may accept but that make no usable place or time.
    for (const char* line : {"dance",         "level",
                             "level 0",       "level 23",
                             "level 1x",      "level 1 2",
                             "tap",           "tap nothing",
                             "tap .",         "tap menuBtn",
                             "tap ophide",    "tap 1 y",
                             "tap nan 3",     "press 1",
                             "wait -1",       "wait inf",
                             "wait 1e99",     "back up",
                             "app",           "app sleep",
                             "shot",          "shot /no/such/folder/a.png",
                             "get",           "get moon",
                             "get screen 2",  "get root timeCount23",
                             "get text door", "where nothing",
                             "controls all"}) {
        EXPECT_THAT(game.run(line), StartsWith("error ")) << line;
    }
    // All those lines went to the same game, and level 1 is still on.
    EXPECT_EQ(game.play("get view"), "room1");
}

TEST(Driver, AFaultInTheGameIsAnError) {
    // With no levels registered, starting one fails inside the game; the driver must report that
    // and still take the next line.
    Driver driver(shippedArt(), {.levels = {}});
    EXPECT_EQ(driver.run("level 3"), "error no class named level3");
    EXPECT_EQ(driver.run("tap options"), "ok");
}

TEST(Driver, ANameMeansTheClipThatAFingerReaches) {
    ToyGame game;
    Stage& stage = game.stage();
    Clip& box = stage.root().add(stage.makeGroup("box"));
    Clip& lid = box.add(stage.makeGroup("lid"));
    Clip& halfCovered = addButton(lid, "g3", {0, 0, 100, 100});
    Clip& covered = addButton(stage.root(), "g3", {40, 40, 20, 20});
    // Added later, so it lies above both buttons. It hides the second g3 (40 to 60) completely,
    // and leaves a strip of the first (80 to 100) for a finger.
    addButton(stage.root(), "cover", {0, 0, 80, 100});
    addButton(stage.root(), "g3", {200, 0, 100, 100}).setVisible(false);

    // Of the three clips named g3, one is hidden and one is covered, so the name means the one
    // that can be reached.
    EXPECT_EQ(game.find("g3"), &halfCovered);
    // A path may skip clips in between, as box.g3 does below, but must keep their order from the
    // outside in.
    EXPECT_EQ(game.find("lid.box.g3"), nullptr);
    // The click set 270, which reads back as -90.
    EXPECT_EQ(game.play("tap box.g3; get rotation box.lid.g3"), "-90");
    // Now no g3 can be reached. The name falls to the covered one, which can be located but not
    // tapped.
    box.setVisible(false);
    EXPECT_EQ(game.find("g3"), &covered);
    EXPECT_THAT(game.run("tap g3"), StartsWith("error "));
    // The answer is the centre followed by the size: 40 + 20 / 2 = 50.
    EXPECT_EQ(game.play("where g3"), "50 50 20 20");
}

TEST(Driver, BlindAllowsOnlyWhatAPlayerHas) {
    const TemporaryFolder folder;
    const auto picture = folder.path() / "a shot.png";
    ToyGame game({.blind = true});
    // Tapping by position is allowed, while tapping by name is refused below. The file name has a
    // space in it, so shot must take the rest of the command as the path.
    game.play("level 1; tap 5 5; press 5 5; move 6 6; release 6 6; wait 1; back; shot " + picture.string());
    EXPECT_GT(std::filesystem::file_size(picture), 10'000U);
    for (const char* line : {"tap no_btn", "controls", "where door", "get screen", "app activate"}) {
        EXPECT_THAT(game.run(line), testing::EndsWith("not allowed with --blind")) << line;
    }
}

TEST(PlaytestProgram, GoesOnAfterAnErrorAndReportsItInItsStatus) {
    const TemporaryFolder folder;
    // Gathers the normal and the error output in one file and adds the exit status, so a single
    // string covers all three.
    const auto run = [&](const std::string& arguments, const std::string& script) {
        const std::string in = folder.path() / "in";
        const std::string out = folder.path() / "out";
        std::ofstream(in) << script;
        const std::string command = "'" PLAYTEST_PROGRAM "' " + arguments + " <" + in + " >" + out + " 2>&1";
        // system() returns a wait status, from which WEXITSTATUS takes the exit code.
        const int status = std::system(command.c_str());
        std::ostringstream output;
        output << std::ifstream(out).rdbuf() << "status " << WEXITSTATUS(status);
        return output.str();
    };
    EXPECT_EQ(run("--seed 7", "# loading\n\nget screen\n"), "ok loading\nstatus 0");
    // The line after the error is still carried out, and the status reports the error at the end.
    EXPECT_EQ(run("", "dance\nback"), "error unknown command dance\nok\nstatus 1");
    for (const char* arguments :
         {"--fast", "--seed", "--seed x", "--package 3 url digest", "no-such-script"}) {
        // The pattern must match the whole output, so one line of complaint is all that may
        // appear.
        EXPECT_THAT(run(arguments, ""), testing::MatchesRegex("playtest: [^\n]*\nstatus 1")) << arguments;
    }
}

}  // namespace
}  // namespace plumwick
