/*
 * Advises huge pages for the whole 2 MiB pieces of the block, from its first 2 MiB boundary on.
 */
#include "analysis/LargePages.h"

#include <memory>
#include <sys/mman.h>

void preferLargePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::size_t largePage = 2 << 20;
    if (std::align(largePage, largePage, block, bytes))
        madvise(block, bytes - bytes % largePage, MADV_HUGEPAGE);
#endif
}
