#pragma once

#include <cstddef>

// Makes room in the calling thread's own heap for about `bytes` of small
// allocations, in a few steps, before the thread's real work begins.
//
// glibc gives every thread that allocates a heap of its own and makes it
// writable only as far as it is used: one mprotect() for every page or so
// that the heap grows by.  Each of those calls takes the process's
// address-space lock for writing, and so does every library and plugin that
// the GUI thread loads meanwhile: a thread that fills a few megabytes with
// small allocations holds up the building of the application several
// milliseconds.  The room is made writable in blocks just below the size
// that malloc() would map on its own, then freed again; the pages are handed
// back (nothing is kept resident) but stay writable, and the heap then grows
// into them without a system call.  With other allocators this is a few
// harmless allocations.
void reserveThreadHeap(std::size_t bytes = std::size_t(4) << 20);
