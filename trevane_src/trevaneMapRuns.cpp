// The coding-block map's run index and the range scans answered from it. The
// trevane_plain benchmark build links position-by-position scans in place of
// this file.
#include "trevaneCodingMap.h"

#include <algorithm>
#include <iterator>

#include "trevaneFrames.h"

BkRuns indexBk(const BK& bk)
{
    BkRuns runs;
    runs.map = &bk;
    const int size = lastIndex(bk) + 1;
    int runStart[6] = {0, 0, 0, 0, 0, 0};
    BKelement previous = 0;
    // k goes one past the last element to close the runs that end on the
    // map's last position; it is wider than int, as the map may hold INT_MAX
    // elements.
    for (long long k = 0; k <= size; k++) {
        const BKelement flags = k < size ? bk.n[static_cast<std::size_t>(k)] : BKelement{0};
        const unsigned changed = static_cast<unsigned>(flags ^ previous);
        if (changed == 0) continue;
        for (int f = 0; f < 6; f++) {
            if (!((changed >> f) & 1u)) continue;
            if ((flags >> f) & 1u) {
                runStart[f] = static_cast<int>(k + 1);
            } else {
                runs.frame[f].push_back(FlagRun{runStart[f], static_cast<int>(k)});
            }
        }
        previous = flags;
    }
    return runs;
}

int checkCdsInFrame(const BkRuns& bk, int frame, int i, int end)
{
    if (frame < 0 || frame > 5) return 0;
    const long long from = static_cast<long long>(i) + 1;
    const std::vector<FlagRun>& runs = bk.frame[frame];
    const auto run = std::partition_point(runs.begin(), runs.end(),
                                          [&](const FlagRun& r) { return r.last < from; });
    if (run == runs.end()) return 0;
    const long long q = std::max<long long>(run->first, from);
    return q <= end ? static_cast<int>(q) : 0;
}

int checkCdsInFrameMinus(const BkRuns& bk, int frame, int i, int end)
{
    if (frame < 0 || frame > 5) return 0;
    const long long from = static_cast<long long>(i) + 1;
    const std::vector<FlagRun>& runs = bk.frame[frame];
    const auto after = std::partition_point(runs.begin(), runs.end(),
                                            [&](const FlagRun& r) { return r.first <= from; });
    if (after == runs.begin()) return 0;
    const long long q = std::min<long long>(std::prev(after)->last, from);
    return q >= end ? static_cast<int>(q) : 0;
}
