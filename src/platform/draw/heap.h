#pragma once

namespace plumwick {

/// Bitmaps come and go by the megabyte, on several threads. Left to itself the C library would keep room for
/// them in each thread's heap; after this call every large block goes back to the system when it is freed.
/// (One heap for all threads would take less, but a frame would then queue behind the others' drawing.)
void keepHeapsSmall();

/// Hands the gaps in all heaps back to the system. It takes a millisecond or two.
void releaseFreePages();

}  // namespace plumwick
