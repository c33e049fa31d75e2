// Exhausted memory: the programs end with their own message and status.
#ifndef COMMON_OUT_OF_MEMORY_H
#define COMMON_OUT_OF_MEMORY_H

#include <cstdlib>
#include <new>

namespace common {

// Runs `work` and returns what it returns; when memory runs out
// (std::bad_alloc) calls `fail`, which prints the program's message and ends
// the process.
template <typename Work, typename Fail>
auto orOnOutOfMemory(Work work, Fail fail) -> decltype(work())
{
    try {
        return work();
    } catch (const std::bad_alloc&) {
        fail();
        std::abort();  // `fail` does not return
    }
}

}  // namespace common

#endif
