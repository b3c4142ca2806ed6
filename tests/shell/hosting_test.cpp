/*
 * Plays the game with downloaded levels whose arrival the test controls, and checks the clock, the
 * scores and the loading sign around it. start() makes the game ask SlowServer for a package, and
 * deliver() later hands over a toy level through the callback kept there. Time is the stage's own
 * and passes when a test calls wait() or tap().
 */
#include "support/toy_game.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;

/// A level server that answers when the test says so.
class SlowServer : public PackageSource {
public:
    std::unique_ptr<Request> fetch(const PackageAddress& address, LevelHost& /*host*/,
                                   Loaded loaded) override {
        urls.push_back(address.url);
        auto request = std::make_unique<Waiting>();
        // The request owns the callback and `waiting` merely watches it, so destroying the request
        // is enough to make `waiting` expire.
        waiting = request->loaded = std::make_shared<Loaded>(std::move(loaded));
        return request;
    }

    std::vector<std::string> urls;
    std::weak_ptr<Loaded> waiting;  // expires when the download is dropped

private:
    struct Waiting : Request {
        std::shared_ptr<Loaded> loaded;
    };
};

class Hosting : public testing::Test {
protected:
    void wait(Duration length) { stage.advanceTo(stage.now() + length); }
    void start(int level) {
        game.skipToLevel(level);
        wait(10ms);
    }
    // Call it while a download is waiting, since lock() gives null afterwards. The pointer it
    // returns keeps the callback alive until the call is over, even if the game drops the request
    // meanwhile.
    void deliver(int level) { (*server.waiting.lock())(std::make_unique<ToyLevel>(game, level)); }
    // Presses where a finger can reach the clip; value() throws if there is no such point. Half a
    // second passes afterwards, which counts in the sums of the tests.
    void tap(std::string_view name) {
        const Point point = finger::reach(stage.root().child(name)).value();
        stage.press(point);
        stage.release(point);
        wait(500ms);
    }
    // Opens a second store on the file, so it sees what was flushed and not what the game merely
    // holds in memory.
    std::optional<double> saved(const std::string& key) const { return JsonStore(file, log).get(key); }

    TemporaryFolder folder;
    std::filesystem::path file = folder.path() / "Vornel.json";
    Log log = DriverOptions{}.log;
    Stage stage{shippedArt(), 1};
    SilentDevice device{stage};
    JsonStore store{file, log};
    SlowServer server;
    // Comes last because it refers to the members above, so it is also destroyed first.
    Mainclass game{stage, {store, device, device, device, server}, shippedSettings(), toyLevels()};
};

TEST_F(Hosting, ADownloadedLevelIsTimedFromItsArrivalAndItsScoreSaved) {
    start(4);
    const HostedLevel* builtIn = game.bgClip();
    for (const int level : {11, 22}) {
        start(level);
        // Half a minute of loading must not count: the time saved below is the 5 seconds after
        // delivery.
        wait(30s);
        EXPECT_THAT(server.urls.back(), testing::EndsWith(numbered("/games/plumwick/level", level) + ".zip"));
        EXPECT_TRUE(stage.root().child("loader_mc").visible());
        deliver(level);
        EXPECT_FALSE(stage.root().child("loader_mc").visible());
        wait(5s);
        tap("door");
        EXPECT_EQ(game.screen(), "escapepage");
        EXPECT_EQ(saved(numbered("gameScore", level)), 1'000'000);
        EXPECT_EQ(saved(numbered("timeCount", level)), 5);
    }
    // The downloaded levels have left bgClip() pointing at the built-in level 4.
    EXPECT_EQ(game.bgClip(), builtIn);
}

TEST_F(Hosting, APackageArrivingUnderThePanelStartsNoClockUntilItCloses) {
    start(12);
    tap("options");
    deliver(12);
    wait(5s);
    EXPECT_EQ(game.field("timeCount12"), 0);
    tap("closeOp");
    // With the half second of the tap, 2.5 seconds have passed since the panel closed, which count
    // as 2.
    wait(2s);
    EXPECT_EQ(game.field("timeCount12"), 2);
}

TEST_F(Hosting, LeavingDropsTheDownload) {
    start(12);
    tap("options");
    EXPECT_FALSE(server.waiting.expired());
    tap("levelSelectBtn");
    EXPECT_TRUE(server.waiting.expired());
}

TEST_F(Hosting, ALevelCannotTimeOrScoreAnother) {
    start(2);
    wait(3s);
    start(13);
    // Level 13 is the current one, so a clock for level 2 must not start: its time stays at 2 in
    // spite of 3 more seconds.
    game.startClock(2);
    wait(3s);
    game.scoreFunc(2);
    EXPECT_EQ(game.field("timeCount2"), 2);
    EXPECT_EQ(saved("gameScore2"), std::nullopt);
}

TEST(BgClip, NamesTheNewLevelBeforeItBegins) {
    // Notes at the moment of begin() whether the game already names this level and shows its clip.
    // The result goes to a variable outside, because the level is gone by the time of the check.
    struct Witness : ToyLevel {
        Witness(LevelHost& host, bool& named) : ToyLevel(host, 1), root(host), named(named) {}
        void begin() override {
            named = dynamic_cast<Mainclass&>(root).bgClip() == this && clip()->onScreen();
        }
        LevelHost& root;
        bool& named;
    };
    // Starts as false, so the test also fails if begin() is never called.
    bool named = false;
    DriverOptions options;
    options.levels.add("level1", [&](LevelHost& host) { return std::make_unique<Witness>(host, named); });
    Driver(shippedArt(), options).run("level 1");
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace plumwick
