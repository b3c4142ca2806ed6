#include "platform/draw/heap.h"

#include <malloc.h>

namespace plumwick {

void keepHeapsSmall() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock / 2);
#endif
}

void releaseFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace plumwick
