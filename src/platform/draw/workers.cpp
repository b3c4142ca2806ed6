#include "platform/draw/workers.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>

#include "platform/draw/heap.h"
#include "platform/draw/rasteriser.h"
#include "platform/draw/spread.h"

namespace plumwick {
namespace {

constexpr std::chrono::milliseconds kWorkBetweenTidying{150};

void attempt(const Workers::Job& job) {
    try {
        job();
    } catch (const std::exception&) {
        // Art that is only expected may never be shown, so it must not stop the game.
    }
}

/// Does jobs, and tidies the memory that drawing leaves behind.
class Hand {
public:
    void work(const Workers::Job& job, std::size_t threads) {
        const auto begun = std::chrono::steady_clock::now();
        attempt(job);
        limitFonts(threads);
        untidy_ += std::chrono::steady_clock::now() - begun;
        if (untidy_ < kWorkBetweenTidying) return;
        releaseFreePages();
        untidy_ = {};
    }

private:
    std::chrono::steady_clock::duration untidy_{};
};

}  // namespace

// One for every 0.7 million pixels: three up to 1920 x 1200, five at 2560 x 1440, six at 3840 x 2160. Never
// more than half the cores, so that the frame's painters keep theirs. With three at 2560 x 1440, a room of
// eleven close-ups was not all drawn in the half second that a player looks at it.
std::size_t Workers::forDrawing(double screenPixels) {
    constexpr double kPixelsForEach = 0.7e6;
    constexpr unsigned kMost = 6;
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned least = std::clamp(cores, 2U, 3U);
    const unsigned most = std::max(least, std::min(cores / 2, kMost));
    return std::clamp(static_cast<unsigned>(std::lround(screenPixels / kPixelsForEach)), least, most);
}

// Beyond eight, the memory's bandwidth is spent before the threads are busy.
std::size_t Workers::forPainting() { return std::clamp(std::thread::hardware_concurrency(), 2U, 8U) - 1; }

void Workers::atLeast(std::size_t threads) {
    const std::lock_guard lock(mutex_);
    if (threads <= count_) return;
    count_ = threads;
    if (threads_.empty()) return;  // they start with the first job
    while (threads_.size() < count_)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

std::size_t Workers::threads() {
    const std::lock_guard lock(mutex_);
    return count_;
}

void Workers::replace(Urgency urgency, std::deque<Job> jobs) {
    const std::lock_guard lock(mutex_);
    auto& queue = queues_.at(static_cast<std::size_t>(urgency));
    queue = std::move(jobs);
    if (!queue.empty()) rouse();
}

void Workers::add(Urgency urgency, Job job) {
    const std::lock_guard lock(mutex_);
    queues_.at(static_cast<std::size_t>(urgency)).push_back(std::move(job));
    rouse();
}

struct Workers::Share {
    Share(const std::function<void(std::size_t)>* part, std::size_t count) : part(part), count(count) {}
    const std::function<void(std::size_t)>* part;
    std::size_t count;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    std::exception_ptr error;
};

thread_local Workers* Workers::mine_ = nullptr;

void Workers::takeParts(Share& share) {
    for (std::size_t index = share.next++; index < share.count; index = share.next++) {
        std::exception_ptr error;
        try {
            (*share.part)(index);
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(share.mutex);
        if (error && !share.error) share.error = error;
        if (++share.done == share.count) share.finished.notify_all();
    }
}

// The caller takes parts too, so all are done even if no worker comes, or a queued helper is replaced. A
// helper that comes late finds no part left, and touches nothing of the caller's.
void Workers::together(std::size_t count, const std::function<void(std::size_t)>& part) {
    if (count <= 1) return serially(count, part);
    const auto share = std::make_shared<Share>(&part, count);
    {
        const std::lock_guard lock(mutex_);
        shares_.push_back(share);
        auto& urgent = queues_.front();
        for (std::size_t helper = 1; helper < std::min(count, count_ + 1); ++helper)
            urgent.emplace_front([share] { takeParts(*share); });
        rouse();
    }
    takeParts(*share);
    {
        const std::lock_guard lock(mutex_);  // every part has been taken
        std::erase(shares_, share);
    }
    std::unique_lock lock(share->mutex);
    share->finished.wait(lock, [&] { return share->done == share->count; });
    if (share->error) std::rethrow_exception(share->error);
}

void Workers::pitchIn() {
    if (!mine_) return;
    std::vector<std::shared_ptr<Share>> shares;
    {
        const std::lock_guard lock(mine_->mutex_);
        shares = mine_->shares_;
    }
    for (const auto& share : shares) takeParts(*share);
}

void Workers::waitUntilIdle(Deadline latest) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, latest, [&] { return running_ == 0 && !firstQueue(); });
}

void Workers::rouse() {
    if (threads_.empty()) {
        keepHeapsSmall();
        threads_.resize(count_);
        for (std::jthread& thread : threads_)
            thread = std::jthread([this](const std::stop_token& stop) { work(stop); });
    }
    changed_.notify_all();
}

std::deque<Workers::Job>* Workers::firstQueue() {
    auto* const found = std::ranges::find_if(queues_, [](const auto& queue) { return !queue.empty(); });
    return found == queues_.end() ? nullptr : found;
}

void Workers::work(const std::stop_token& stop) {
    mine_ = this;
    Hand hand;
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return firstQueue() != nullptr; }) && !stop.stop_requested()) {
        const Job job = std::move(firstQueue()->front());
        firstQueue()->pop_front();
        ++running_;
        const std::size_t threads = count_;
        lock.unlock();
        hand.work(job, threads);
        lock.lock();
        if (--running_ == 0) changed_.notify_all();
    }
}

}  // namespace plumwick
