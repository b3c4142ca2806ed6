/*
 * Plays the recorded walkthrough of a level and checks it from several sides: finger-sized
 * targets, stillness between taps, drawable art, and recovery from random play. The tests are
 * instantiated once for each level number in walkthroughs(). Most of the checking happens in the
 * player's beforeCommand hook, which looks at the stage just before a command takes effect, so it
 * has to be set before finish() or walkUntil() runs.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "levels/level_fixture.h"
#include "levels/wanderer.h"
#include "platform/draw/renderer.h"

namespace plumwick {
namespace {

class EveryLevel : public testing::TestWithParam<int> {};

// An unset variable gives the fallback. A value that does not start with a number makes std::stoi
// throw, which fails the test.
int fromEnvironment(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : otherwise;
}

TEST_P(EveryLevel, IsEscapedByTapsOnAreasThatFitAFinger) {
    Play play(GetParam());
    std::set<std::string> tooSmall;
    play.player.beforeCommand = [&](const std::string& command) {
        const Clip* clip = command.starts_with("tap ") ? play.driver.find(command.substr(4)) : nullptr;
        if (!clip) return;
        const Rect box = clip->stageBox().intersected(kStageArea);
        // The shorter side of the part inside the stage counts, after rounding: 87.5 becomes 88
        // and passes, 87.4 becomes 87 and is listed.
        if (std::round(std::min(box.width, box.height)) < 88) tooSmall.insert(clip->path());
    };
    ASSERT_TRUE(play.finish());
    EXPECT_THAT(tooSmall, testing::IsEmpty());
    EXPECT_EQ(play.player.level().endings(), 1);
    EXPECT_NE(play.driver.run(numbered("get root gameScore", GetParam())), "ok 0");
}

TEST_P(EveryLevel, ComesToRestWheneverItIsLeftAlone) {
    Play play(GetParam());
    const Stage& stage = play.driver.stage();
    play.player.beforeCommand = [&](const std::string& command) {
        if (!command.starts_with("tap ")) return;
        play.driver.run("wait 15000");
        const auto picture = stage.revision();
        play.driver.run("wait 10000");
        if (stage.revision() != picture) throw std::runtime_error("still moving before " + command);
    };
    EXPECT_TRUE(play.finish());
}

TEST_P(EveryLevel, HasArtThatCanBeDrawn) {
    Play play(GetParam());
    const Level& level = play.player.level();
    Stage stage(shippedArt(), 1);
    for (const View& view : level.plan().views) stage.root().add(stage.make(level.artOf(view.label), ""));
    for (const Panel& panel : level.plan().panels) stage.root().add(stage.make(level.artOf(panel.name), ""));
    for (const char* file : {"items", "card"}) stage.root().add(stage.make(level.artOf(file), ""));
    EXPECT_NO_THROW(Renderer().draw(stage, Bitmap(133, 75)));
}

// The walkthrough is broken off at random moments, also in the middle of delays and animations, for a
// spell of random play. WANDER_SEEDS and WANDER_FIRST set how many games are played, and which.
TEST_P(EveryLevel, CanBeFinishedAfterAnyWandering) {
    const int first = fromEnvironment("WANDER_FIRST", 1);
    for (int seed = first; seed < first + fromEnvironment("WANDER_SEEDS", 10); ++seed) {
        // Game and wanderer share the seed, so the seed in the failure message is enough to repeat
        // both.
        Play play(GetParam(), static_cast<std::uint64_t>(seed));
        Wanderer wanderer(play.player, static_cast<std::uint64_t>(seed));
        std::string script = numbered("level ", GetParam()) + "\n";
        play.player.beforeCommand = [&](const std::string& command) {
            wanderer.checkRules();
            script += command + "\n";
        };
        try {
            for (int spell = 0; spell < 8 && !play.player.escaped(); ++spell) {
                const int actions = wanderer.below(120);
                for (int n = 0; n < actions && !play.player.escaped(); ++n) wanderer.act();
                // Counts down over the commands: with left at 2, the third call stops the walk.
                // The bound grows from 30 in the first spell to 205 in the eighth, so later spells
                // can get further into the level.
                play.walkUntil([left = wanderer.below(30 + 25 * spell)](const std::string&) mutable {
                    return left-- == 0;
                });
            }
            if (!play.finish()) throw std::runtime_error("the walkthrough ends inside the level");
            if (play.player.level().endings() != 1)
                throw std::runtime_error("the level did not end exactly once");
        } catch (const std::exception& error) {
            const std::string file = testing::TempDir() + numbered("wander-level", GetParam()) + ".txt";
            std::ofstream(file) << script;
            // FAIL returns from the test, so the first failing seed ends the loop and its script
            // is not overwritten by a later one.
            FAIL() << error.what() << "\nReplay it with: playtest --seed " << seed << " " << file;
        }
    }
}

std::vector<int> levelNumbers() {
    std::vector<int> numbers;
    for (const auto& entry : walkthroughs()) numbers.push_back(entry.first);
    return numbers;
}

INSTANTIATE_TEST_SUITE_P(, EveryLevel, testing::ValuesIn(levelNumbers()),
                         [](const auto& level) { return numbered("level", level.param); });

}  // namespace
}  // namespace plumwick
