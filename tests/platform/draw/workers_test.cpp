#include "platform/draw/workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <mutex>
#include <set>

namespace plumwick {
namespace {

// Each job waits a while for all the others, so they all meet only if each has a thread of its own.
bool runAtOnce(Workers& workers, std::ptrdiff_t jobs) {
    using namespace std::chrono_literals;
    auto arrived = std::make_shared<std::latch>(jobs);
    auto allMet = std::make_shared<std::atomic<bool>>(true);
    for (std::ptrdiff_t job = 0; job < jobs; ++job) {
        workers.add(Workers::Urgency::NextTap, [arrived, allMet] {
            arrived->count_down();
            const auto giveUp = std::chrono::steady_clock::now() + 1s;
            while (!arrived->try_wait()) {
                if (std::chrono::steady_clock::now() > giveUp) {
                    *allMet = false;
                    return;
                }
                std::this_thread::sleep_for(1ms);
            }
        });
    }
    workers.waitUntilIdle(Workers::Deadline::max());
    return *allMet;
}

TEST(Workers, MoreThreadsJoinThoseAlreadyAtWork) {
    Workers workers(2);
    ASSERT_TRUE(runAtOnce(workers, 2));
    workers.atLeast(4);
    EXPECT_TRUE(runAtOnce(workers, 4)) << "two more threads were started beside the two running";
    workers.atLeast(3);  // never fewer
    EXPECT_TRUE(runAtOnce(workers, 4));
}

// The only worker is busy with a long job, which lends a hand between its steps: a frame's parts need
// not wait for the job to end.
TEST(Workers, AWorkerBusyWithALongJobTakesPartsBetweenItsSteps) {
    using namespace std::chrono_literals;
    Workers workers(1);
    std::atomic<bool> done = false;
    std::latch started(1);
    workers.add(Workers::Urgency::Later, [&] {
        started.count_down();
        while (!done) {
            Workers::pitchIn();
            std::this_thread::sleep_for(1ms);
        }
    });
    started.wait();
    std::mutex mutex;
    std::set<std::thread::id> threads;
    workers.together(6, [&](std::size_t) {
        std::this_thread::sleep_for(20ms);
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    done = true;
    workers.waitUntilIdle(Workers::Deadline::max());
    EXPECT_EQ(threads.size(), 2U) << "the busy worker took some of the parts";
    Workers::pitchIn();  // off the workers' threads it does nothing
}

TEST(Workers, ALargerScreenGetsMoreThreadsToDrawButNoMoreThanHalfTheCores) {
    const std::size_t small = Workers::forDrawing(1334.0 * 750);
    EXPECT_EQ(small, Workers::forDrawing(1920.0 * 1080));
    EXPECT_GE(Workers::forDrawing(2560.0 * 1440), small);
    EXPECT_GE(Workers::forDrawing(3840.0 * 2160), Workers::forDrawing(2560.0 * 1440));
    EXPECT_LE(Workers::forDrawing(3840.0 * 2160),
              std::max<std::size_t>(small, std::thread::hardware_concurrency() / 2));
    EXPECT_LE(Workers::forDrawing(1e9), 6U);
}

}  // namespace
}  // namespace plumwick
