#include "platform/draw/heap.h"

#include <malloc.h>

namespace plumwick {

void keepHeapsSmall() {
#ifdef __GLIBC__
    // A cached piece's tiles are packed in a block for each band of it, of a few hundred kilobytes.
    constexpr int kLargeBlock = 128 << 10;
    constexpr int kTrimmed = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kTrimmed);
#endif
}

void releaseFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace plumwick
