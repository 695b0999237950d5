#include "threadheap.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Below glibc's default threshold (128 KiB) for serving a request with a
// mapping of its own, so that every block comes from the thread's heap.
constexpr std::size_t BlockSize = 127 * 1024;
constexpr std::size_t MaxBlocks = 256;

} // namespace

void reserveThreadHeap(std::size_t bytes)
{
    const std::size_t count = std::min(MaxBlocks, (bytes + BlockSize - 1) / BlockSize);
    // volatile: the blocks must really be allocated, not optimised away as
    // allocations nobody uses.
    void *volatile blocks[MaxBlocks];
    for (std::size_t i = 0; i < count; ++i)
        blocks[i] = std::malloc(BlockSize);
    // In order of address: each freed block joins the one before it, and the
    // last joins the free top of the heap, which is then handed back at once.
    for (std::size_t i = 0; i < count; ++i)
        std::free(blocks[i]);
}
