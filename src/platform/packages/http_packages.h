#pragma once

#include <list>

#include "shell/services.h"

namespace plumwick {

/// Fetches level packages over HTTP. Each is downloaded, verified and read on a thread of its own; only
/// its script runs on the game's. Nothing is set up before the first fetch.
class HttpPackages : public PackageSource {
public:
    /// `wake` is called from a download's thread when there is something to poll.
    explicit HttpPackages(Log log, std::function<void()> wake = {});
    /// Drops the downloads under way.
    ~HttpPackages() override;

    std::unique_ptr<Request> fetch(const PackageAddress& address, LevelHost& host, Loaded loaded) override;

    /// Completes, on the calling thread, the downloads that have ended.
    void poll();
    /// Waits until the downloads under way have ended, then polls.
    void finish();

private:
    struct Job;

    void complete(Job& job);

    Log log_;
    std::function<void()> wake_;
    std::list<std::unique_ptr<Job>> jobs_;
};

}  // namespace plumwick
