#pragma once

namespace plumwick {

/// Bitmaps come and go by the megabyte. In one heap that is not handed back, each reuses the pages of the
/// last: a heap for every thread costs some 18 MiB more, and fresh pages cost more time than painting them.
/// A thread that has already started keeps its own heap, so a program with other threads calls this first.
void shareOneHeap();

}  // namespace plumwick
