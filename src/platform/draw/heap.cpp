#include "platform/draw/heap.h"

#include <malloc.h>

namespace plumwick {

void shareOneHeap() {
#ifdef __GLIBC__
    constexpr int kLargestBitmap = 32 << 20;
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestBitmap);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargestBitmap);
#endif
}

}  // namespace plumwick
