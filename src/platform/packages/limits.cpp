/*
 * Reads the calling thread's processor clock in microseconds, dropping any remainder, so 1999 ns
 * count as 1.
 */
#include "platform/packages/limits.h"

#include <ctime>

namespace plumwick {

std::chrono::microseconds threadTime() {
    using namespace std::chrono;
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return seconds{time.tv_sec} + duration_cast<microseconds>(nanoseconds{time.tv_nsec});
}

}  // namespace plumwick
