/*
 * Loads each package on a thread of its own and hands the finished level over on the thread that
 * polls. fetch starts the thread and keeps it in jobs_ with a future, which will carry either the
 * package or the error. poll takes ended jobs out of that list, makes their levels and passes them
 * on. The list has no lock, so fetch, poll and finish belong on one thread.
 */
#include "platform/packages/http_packages.h"

#include <algorithm>
#include <future>
#include <thread>

#include "platform/packages/download.h"
#include "platform/packages/package.h"

namespace plumwick {
namespace {

constexpr std::chrono::seconds kPatienceAtQuit{1};

class StopWhenDropped : public PackageSource::Request {
public:
    // The source shares its state with the thread's own, so a request can outlive its job, and a
    // stop after that does nothing.
    explicit StopWhenDropped(std::stop_source stop) : stop_(std::move(stop)) {}
    ~StopWhenDropped() override { stop_.request_stop(); }

private:
    std::stop_source stop_;
};

}  // namespace

struct HttpPackages::Job {
    std::string url;
    LevelHost& host;
    Loaded loaded;
    std::future<Package> package;
    std::jthread thread;

    bool dropped() const { return thread.get_stop_token().stop_requested(); }
    bool ended() const { return package.wait_for(Duration{}) == std::future_status::ready; }
};

HttpPackages::HttpPackages(Log log, std::function<void()> wake)
    : log_(std::move(log)), wake_(std::move(wake)) {}

// A transfer stops at once, but a drawing on trial cannot be interrupted. Its thread owns all that it uses.
HttpPackages::~HttpPackages() {
    // All are told to stop before the first is waited for, so that they wind down side by side.
    for (const auto& job : jobs_) job->thread.request_stop();
    for (const auto& job : jobs_) {
        if (job->package.wait_for(kPatienceAtQuit) != std::future_status::ready) job->thread.detach();
    }
}

std::unique_ptr<PackageSource::Request> HttpPackages::fetch(const PackageAddress& address, LevelHost& host,
                                                            Loaded loaded) {
    std::packaged_task<Package(const std::stop_token&)> work([address](const std::stop_token& stop) {
        return readPackage(unpack(downloadVerified(address, stop)), stop);
    });
    auto job = std::make_unique<Job>(Job{address.url, host, std::move(loaded), work.get_future()});
    job->thread = std::jthread([work = std::move(work), wake = wake_](const std::stop_token& stop) mutable {
        work(stop);
        // The result is ready before this call, so a poll made in answer finds it.
        if (wake && !stop.stop_requested()) wake();
    });
    return std::make_unique<StopWhenDropped>(jobs_.emplace_back(std::move(job))->thread.get_stop_source());
}

void HttpPackages::poll() {
    // Looked for afresh each time, since a completion may fetch or drop another.
    const auto nextEnded = [this] { return std::ranges::find_if(jobs_, &Job::ended); };
    for (auto found = nextEnded(); found != jobs_.end(); found = nextEnded()) {
        // Destroying the job joins its thread, which may still be inside wake, so wake must not
        // wait for the polling thread.
        const std::unique_ptr<Job> job = std::move(*found);
        jobs_.erase(found);
        if (!job->dropped()) complete(*job);
    }
}

void HttpPackages::finish() {
    for (const auto& job : jobs_) {
        if (!job->dropped()) job->package.wait();
    }
    poll();
}

void HttpPackages::complete(Job& job) {
    const Log log = [log = log_, url = job.url](const std::string& line) {
        log("package " + url + ": " + line);
    };
    std::unique_ptr<HostedLevel> level;
    try {
        level = makeLevel(job.package.get(), job.host, log);
    } catch (const std::exception& error) {
        return log(error.what());
    }
    // Outside the try, so an error from the receiver is not logged as the package's. After a
    // failed load the receiver is not called.
    job.loaded(std::move(level));
}

}  // namespace plumwick
