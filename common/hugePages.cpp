/*
 * Asks the kernel to back the whole 2 MiB pages inside a buffer with huge pages, where the
 * platform defines MADV_HUGEPAGE.
 */
#include "hugePages.h"

#include <sys/mman.h>

#include <cstdint>

namespace common {

void adviseHugePages(void* data, std::size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHugePage = std::uintptr_t{1} << 21;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    // The start rounds up and the end rounds down: begin 0x300000 with 0x500000 bytes advises
    // 0x400000 to 0x800000.
    const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
    if (first < last) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace common
