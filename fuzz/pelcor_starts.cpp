// The start-list reader of pelcor_stat and pelcor_restat (the first byte
// chooses the direct or the reverse list), then the index over the starts it
// read, whose answers must lie in the ranges asked.
#include <string>
#include <vector>

#include "fuzzInput.h"
#include "pelcorStarts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const bool reverse = (data[0] & 1) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const long genomeSize = 5000;
    std::vector<StartEntry> entries;
    load_start_list(text, reverse, genomeSize, entries);
    for (bool lastWins : {false, true}) {
        const StartIndex index = build_start_index(entries, lastWins);
        for (int frame = -3; frame <= 3; ++frame) {
            for (long low = -100; low <= genomeSize; low += 250) {
                const long place = find_start(index, frame, low, low + 400);
                if (place < 0) continue;
                fuzz::require(place < static_cast<long>(entries.size()), "a place in the list");
                const StartEntry& e = entries[static_cast<std::size_t>(place)];
                fuzz::require(e.frame == frame && e.start >= low && e.start <= low + 400,
                              "the entry found lies in the frame and range asked");
            }
        }
    }
    return 0;
}
