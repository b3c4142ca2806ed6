#include "platform/draw/workers.h"

#include <algorithm>

#include "platform/draw/heap.h"

namespace plumwick {
namespace {

/// Each one holds a room-sized bitmap or two while it works.
constexpr std::size_t kThreads = 2;

void attempt(const Workers::Job& job) {
    try {
        job();
    } catch (const std::exception&) {
        // Art that is only expected may never be shown, so it must not stop the game.
    }
}

}  // namespace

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

void Workers::waitUntilIdle(Deadline latest) {
    std::unique_lock lock(mutex_);
    changed_.wait_until(lock, latest, [&] { return running_ == 0 && !firstQueue(); });
}

void Workers::rouse() {
    if (threads_.empty()) shareOneHeap();
    while (threads_.size() < kThreads)
        threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
    changed_.notify_all();
}

std::deque<Workers::Job>* Workers::firstQueue() {
    auto* const found = std::ranges::find_if(queues_, [](const auto& queue) { return !queue.empty(); });
    return found == queues_.end() ? nullptr : found;
}

void Workers::work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [&] { return firstQueue() != nullptr; }) && !stop.stop_requested()) {
        const Job job = std::move(firstQueue()->front());
        firstQueue()->pop_front();
        ++running_;
        lock.unlock();
        attempt(job);
        lock.lock();
        if (--running_ == 0) changed_.notify_all();
    }
}

}  // namespace plumwick
