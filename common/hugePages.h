// Large buffers on huge pages, where the system offers them: a buffer of
// several megabytes then costs a few page faults instead of one every 4 KiB.
#ifndef COMMON_HUGE_PAGES_H
#define COMMON_HUGE_PAGES_H

#include <cstddef>

namespace common {

// Asks for huge pages under the whole 2 MiB pages inside [data, data +
// bytes), before the buffer is first written; a hint, without effect where
// huge pages are not offered or the buffer is smaller.
void adviseHugePages(void* data, std::size_t bytes);

}  // namespace common

#endif
