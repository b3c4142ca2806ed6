/*
 * Fetches packages from a server on loopback and checks when a level is delivered, what is refused
 * and what dropping a request does. A download works in the background and wakes the game through
 * a callback; poll or finish then completes it on the caller's side. Requests are held by the
 * test, because letting go of one cancels its delivery.
 */
#include "platform/packages/download.h"

#include <gmock/gmock.h>

#include <semaphore>

#include "bare_host.h"
#include "level_server.h"
#include "platform/packages/http_packages.h"
#include "platform/packages/limits.h"

namespace plumwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// The packages are declared last and so destroyed first, while the log and the semaphore that
// their callbacks use still exist. They are optional so that a test can end them early.
class DownloadTest : public testing::Test {
protected:
    std::unique_ptr<PackageSource::Request> fetch(const PackageAddress& address) {
        return packages->fetch(address, host, [this](std::unique_ptr<HostedLevel> /*level*/) { ++loaded; });
    }
    // The request is kept until finish returns; dropped earlier, it would report nothing. Emptying
    // the log lets the next refusal be checked on its own, and exactly one line is expected for
    // each.
    void expectRefusal(const PackageAddress& address, const std::string& why) {
        const auto request = fetch(address);
        packages->finish();
        EXPECT_EQ(loaded, 0) << why;
        EXPECT_THAT(std::exchange(log, {}), ElementsAre(HasSubstr(why)));
    }

    const std::string zip = zipped(boathouse());
    BareHost host;
    int loaded = 0;
    std::vector<std::string> log;
    std::counting_semaphore<> woken{0};
    std::optional<HttpPackages> packages{
        std::in_place, [this](const std::string& line) { log.push_back(line); }, [this] { woken.release(); }};
};

TEST(Digest, IsSha256) {
    EXPECT_EQ(sha256Of("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(DownloadTest, WakesTheGameAndCompletesOnlyWhenPolled) {
    const LevelServer server(zip);
    const auto request = fetch(server.addressFor(zip));
    // Waits for the callback, so the download has ended, yet nothing is delivered before the first
    // poll. The second poll must not deliver it again.
    woken.acquire();
    EXPECT_EQ(loaded, 0);
    packages->poll();
    packages->poll();
    EXPECT_EQ(loaded, 1);
    EXPECT_THAT(log, ElementsAre());
}

TEST_F(DownloadTest, RefusesWhatIsNotThePromisedPackage) {
    std::string oneWrongByte = zip;
    oneWrongByte[10] ^= 1;  // a file's time, so the zip itself is still sound
    const std::string half = zip.substr(0, zip.size() / 2);
    // Longer than the limit by the length of the zip.
    const std::string oversized = zip + std::string(limits::kDownloadBytes, ' ');
    // Two files of 9 MiB make 18 MiB when unpacked, but runs of spaces compress to very little, so
    // the download itself is small.
    const std::string bomb = zipped({{"a", std::string(9U << 20U, ' ')}, {"b", std::string(9U << 20U, ' ')}});

    // The server is a temporary and stops at the end of this statement, so nobody listens at the
    // address any more.
    const PackageAddress nobodyHome = LevelServer(zip).addressFor(zip);
    expectRefusal(nobodyHome, "download failed");
    // A digest is given so that the protocol is the reason for the refusal, not a missing digest.
    expectRefusal({"file:///etc/passwd", sha256Of("")}, "Unsupported protocol");
    // The address carries the digest of the promised bytes. Where these equal the served ones, the
    // digest matches and a later check has to refuse the package.
    const struct {
        const std::string& served;
        int status;
        const std::string& promised;
        const char* why;
    } cases[] = {
        {oneWrongByte, 200, zip, "the digest differs"},
        {half, 200, zip, "the digest differs"},
        {half, 200, half, "no zip file"},
        {oversized, 200, oversized, "the download is too large"},
        {bomb, 200, bomb, "too large when unpacked"},
        {zip, 500, zip, "the server answered 500"},
    };
    for (const auto& c : cases) {
        const LevelServer server(c.served, c.status);
        expectRefusal(server.addressFor(c.promised), c.why);
    }
    const LevelServer server(zip);
    expectRefusal({server.addressFor(zip).url, ""}, "no digest");
}

TEST_F(DownloadTest, ADownloadThatEndedIsStillDroppedWithItsRequest) {
    const LevelServer server(zip);
    auto request = fetch(server.addressFor(zip));
    // The download has ended but was not polled, so its result is still waiting when the request
    // goes.
    woken.acquire();
    request.reset();
    packages->finish();
    EXPECT_EQ(loaded, 0);
}

TEST_F(DownloadTest, NeitherDroppingNorQuittingWaitsForASilentServer) {
    std::counting_semaphore<> asked{0};
    std::counting_semaphore<> mayAnswer{0};
    std::atomic<bool> answered = false;
    // The handler holds its answer back for up to 20 seconds. If answered is still false at the
    // end, neither finish nor the destructor waited for it.
    const LevelServer server([&](const httplib::Request& /*request*/, httplib::Response& /*response*/) {
        asked.release();
        std::ignore = mayAnswer.try_acquire_for(20s);
        answered = true;
    });

    auto request = fetch(server.addressFor(zip));
    asked.acquire();
    request.reset();
    packages->finish();

    request = fetch(server.addressFor(zip));
    asked.acquire();
    // Here the request is still held and outlives the packages.
    packages.reset();

    EXPECT_FALSE(answered);
    EXPECT_THAT(log, ElementsAre());
    // One permit for each of the two handlers, so that the server can stop without sitting out the
    // 20 seconds.
    mayAnswer.release(2);
}

}  // namespace
}  // namespace plumwick
