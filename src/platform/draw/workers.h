#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace plumwick {

/// A few threads that take the most urgent job first, and sleep when there is none.
/// They start with the first job. A job's error is dropped: whoever needs its result meets the error again.
class Workers {
public:
    using Job = std::function<void()>;
    using Deadline = std::chrono::steady_clock::time_point;
    enum class Urgency { ThisFrame, NextTap, Later };

    /// The threads that draw for a screen of this many pixels. A view's cost grows with its pixels, and a
    /// tap away there may be half a dozen; but each thread holds a band of a picture, of a few megabytes,
    /// and its own fonts, so a smaller screen keeps to a few.
    static std::size_t forDrawing(double screenPixels = 0);
    /// The threads that help paint a frame: unpacking and laying tiles costs little memory.
    static std::size_t forPainting();
    explicit Workers(std::size_t threads = forDrawing()) : count_(threads) {}

    /// From now on there are at least this many threads.
    void atLeast(std::size_t threads);
    /// How many there are: after a screen shrinks, still as many as the largest wanted.
    std::size_t threads();

    /// Drops the jobs of this urgency that have not begun, and queues these.
    void replace(Urgency urgency, std::deque<Job> jobs);
    void add(Urgency urgency, Job job);
    /// Runs part(0) ... part(count - 1) on this thread, on whichever workers are free, before any job, and on
    /// those that pitch in, and returns when all are done. Its type is a Spread.
    void together(std::size_t count, const std::function<void(std::size_t)>& part);
    /// On a worker's thread, takes whatever parts `together` has left to share out: a long job calls it
    /// between its steps, so that a frame need not wait for the job to end. Elsewhere it does nothing.
    static void pitchIn();
    void waitUntilIdle(Deadline latest);

private:
    struct Share;
    static void takeParts(Share& share);
    void rouse();
    void work(const std::stop_token& stop);
    std::deque<Job>* firstQueue();

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::array<std::deque<Job>, 3> queues_;
    int running_ = 0;
    std::size_t count_;
    std::vector<std::shared_ptr<Share>> shares_;  ///< what `together` has yet to hand out
    std::vector<std::jthread> threads_;
    static thread_local Workers* mine_;  ///< the workers that this thread is one of
};

}  // namespace plumwick
