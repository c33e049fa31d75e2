// The range scans of the coding-block map, answered from its runs. The
// trevane_plain benchmark build links position-by-position scans in place of
// this file.
#include "trevaneCodingMap.h"

#include <algorithm>
#include <iterator>

int checkCdsInFrame(const BK& bk, int frame, int i, int end)
{
    if (frame < 0 || frame > 5) return 0;
    const long long from = static_cast<long long>(i) + 1;
    const std::vector<FlagRun>& runs = bk.frame[frame];
    // Runs are sorted and disjoint, so the first run not ending before i + 1 holds the first
    // flagged position from there.
    const auto run = std::partition_point(runs.begin(), runs.end(),
                                          [&](const FlagRun& r) { return r.last < from; });
    if (run == runs.end()) return 0;
    const long long q = std::max<long long>(run->first, from);
    return q <= end ? static_cast<int>(q) : 0;
}

int checkCdsInFrameMinus(const BK& bk, int frame, int i, int end)
{
    if (frame < 0 || frame > 5) return 0;
    const long long from = static_cast<long long>(i) + 1;
    const std::vector<FlagRun>& runs = bk.frame[frame];
    // The last run starting at or before i + 1 holds the highest flagged position up to it: its
    // end, capped at i + 1.
    const auto after = std::partition_point(runs.begin(), runs.end(),
                                            [&](const FlagRun& r) { return r.first <= from; });
    if (after == runs.begin()) return 0;
    const long long q = std::min<long long>(std::prev(after)->last, from);
    // With runs 5-9 and 20-30, i 14 and end 3, this returns 9.
    return q >= end ? static_cast<int>(q) : 0;
}
