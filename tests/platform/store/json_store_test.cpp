/*
 * Checks that the JSON store keeps a whole save on disk whatever interrupts it, and that damaged
 * files or values cost as little as possible. open() makes a new store on the same path, which
 * stands for a restart of the game. saveRound() gives one number to the time of every level, so a
 * file mixed from two saves would show differing numbers.
 */
#include "platform/store/json_store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "playtest/temporary_folder.h"

namespace plumwick {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Gives an empty string for a file that cannot be opened, so a caller that expects empty content
// must check separately that the file exists.
std::string contentOf(const fs::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

class JsonStoreTest : public testing::Test {
protected:
    // Uses the value that file has at the time of the call, so a test may change the path first.
    JsonStore open() {
        return {file, [this](const std::string& line) { log.push_back(line); }};
    }
    static void saveRound(Store& store, int round) {
        for (int level = 1; level <= kLevelCount; ++level) store.set(numbered("timeCount", level), round);
        store.flush();
    }

    TemporaryFolder folder;
    fs::path file = folder.path() / "Vornel.json";
    std::vector<std::string> log;
};

TEST_F(JsonStoreTest, WritesOnlyWhenFlushedAndReadsBackAfterARestart) {
    // The folder "first-run" does not exist yet, so flush() has to create it.
    file = folder.path() / "first-run" / "Vornel.json";
    JsonStore store = open();
    store.set("selectCnt", 22);
    store.set("gameScore1", 5000000);
    EXPECT_FALSE(fs::exists(file));

    store.flush();
    // The keys come out in alphabetical order, not in the order they were set, and five million is
    // written without an exponent.
    EXPECT_EQ(contentOf(file), "{\n  \"gameScore1\": 5000000,\n  \"selectCnt\": 22\n}\n");
    EXPECT_EQ(open().get("gameScore1"), 5000000);
    EXPECT_EQ(open().get("gameScore2"), std::nullopt);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(JsonStoreTest, AKillInMidSaveLeavesOneWholeSave) {
    JsonStore first = open();
    saveRound(first, 1);
    double highest = 0;
    // Makes at least 100 attempts, and up to 1000 if no killed child has yet got as far as saving
    // round 2. Without that, the test could pass on the parent's first save alone.
    for (int attempt = 0; attempt < 100 || (highest < 2 && attempt < 1000); ++attempt) {
        const pid_t game = fork();
        ASSERT_GE(game, 0);
        // The child stays in this loop until it is killed and never reaches the checks below; the
        // parent skips it.
        for (int round = 2; game == 0; ++round) saveRound(first, round);
        // The delay grows by 100 microseconds per attempt, so the kill falls at ever later points
        // of the saving.
        std::this_thread::sleep_for(std::chrono::microseconds{100 * attempt});
        kill(game, SIGKILL);
        // Once this returns the child is gone, and nothing writes to the file while it is read.
        waitpid(game, nullptr, 0);

        const JsonStore after = open();
        ASSERT_TRUE(after.get("timeCount1"));
        ASSERT_EQ(after.get("timeCount1"), after.get("timeCount22"));
        highest = std::max(highest, *after.get("timeCount1"));
    }
    EXPECT_GE(highest, 2) << "no killed game ever got as far as saving";
}

TEST_F(JsonStoreTest, AWriteThatFailsHalfWayIsLoggedAndKeepsTheOldSave) {
    JsonStore store = open();
    saveRound(store, 1);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A limit of 100 bytes cuts the write off part of the way through. The hard limit stays as it
    // was, because an unprivileged process could not raise it again.
    const rlimit fullDisk{100, usual.rlim_max};
    // By default SIGXFSZ would end the process; ignored, it lets the write return an error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    saveRound(store, 2);
    // The limit applies to the whole process, so it is lifted before anything else needs to write.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_THAT(log, ElementsAre(HasSubstr("cannot save")));
    EXPECT_EQ(open().get("timeCount22"), 1);
    // Nothing is set again here, so the values of the failed save must still be pending.
    store.flush();
    EXPECT_EQ(open().get("timeCount22"), 2);
}

TEST_F(JsonStoreTest, EachUnreadableFileIsSetAsideUnderANameOfItsOwn) {
    // The last one is valid JSON, since spaces may follow the object; what sets it apart is its
    // length.
    const std::vector<std::string> contents{"",
                                            R"({"selectCnt": 5, "game)",
                                            "[5]",
                                            R"({"selectCnt": 5} x)",
                                            std::string(60000, '['),
                                            R"({"selectCnt": 5})" + std::string(70000, ' ')};
    for (const std::string& content : contents) {
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before the store opens.
        std::ofstream(file) << content;
        JsonStore store = open();
        EXPECT_EQ(store.get("selectCnt"), std::nullopt);
        saveRound(store, 7);
        EXPECT_EQ(open().get("timeCount1"), 7);
    }
    // One line for each bad file; the reopening after each good save adds none.
    EXPECT_EQ(log.size(), contents.size());
    int number = 0;
    for (const std::string& content : contents) {
        const fs::path aside = numbered(file.string() + ".unreadable-", ++number);
        EXPECT_TRUE(fs::exists(aside) && contentOf(aside) == content) << aside;
    }
}

TEST_F(JsonStoreTest, AValueThatIsNoNumberCostsOnlyItself) {
    // 1e999 is well-formed JSON but too large for a double, and the quoted "12" must not be
    // converted.
    for (const char* value :
         {"null", "true", R"("12")", "[12]", R"({"gameScore1": 12})", "1e999", "-1e999"}) {
        std::ofstream(file) << R"({"selectCnt": 5, "gameScore1": )" << value << R"(, "timeCount1": 60.5})";
        const JsonStore store = open();
        EXPECT_EQ(store.get("gameScore1"), std::nullopt) << value;
        EXPECT_EQ(store.get("selectCnt"), 5) << value;
        EXPECT_EQ(store.get("timeCount1"), 60.5) << value;
    }
}

}  // namespace
}  // namespace plumwick
