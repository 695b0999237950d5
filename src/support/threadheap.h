#pragma once

#include <cstddef>

// Makes the calling thread's heap writable for about `bytes` of small
// allocations at once, before its real work: grown page by page, each step an
// mprotect() that takes the address-space lock the GUI thread's library
// loading needs too (docs/performance.md, "Start-up", has the figures).
// Nothing stays resident.
void reserveThreadHeap(std::size_t bytes = std::size_t(4) << 20);
