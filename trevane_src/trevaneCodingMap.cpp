#include "trevaneCodingMap.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "trevaneFrames.h"

namespace {

// Sorted stretches of one frame merged into runs that neither overlap nor
// touch.
std::vector<FlagRun> mergedRuns(std::vector<std::pair<int, int>>& stretches)
{
    std::sort(stretches.begin(), stretches.end());
    std::vector<FlagRun> runs;
    for (const auto& [from, to] : stretches) {
        if (!runs.empty() && static_cast<long long>(from) <= runs.back().last + 1LL) {
            runs.back().last = std::max(runs.back().last, to);
        } else {
            runs.push_back(FlagRun{from, to});
        }
    }
    return runs;
}

}  // namespace

BK booleanAffectation(const CDSBEFOREFILTER& cds, int lastPosition)
{
    BK bk;
    // The map holds positions 1 .. nb + 1; nb + 1 must stay an int.
    bk.nb = std::clamp(lastPosition, -1, INT_MAX - 1);

    // Per frame, the candidates' stretches clipped to the map (positions
    // outside it are never flagged), then merged.
    const int mapEnd = bk.nb + 1;  // last position held
    std::vector<std::pair<int, int>> stretches[6];
    orFail("Error while trying to alloc Bkelement \n", [&] {
        for (int k = 0; k <= lastIndex(cds); k++) {
            const CDSBEFOREFILTERelement& e = cds.n[k];
            const int from = std::max(e.begin, 1);
            const int to = std::min(e.end, mapEnd);
            if (from <= to) stretches[frame2c(e.frame)].emplace_back(from, to);
        }
        for (int f = 0; f < 6; f++) bk.frame[f] = mergedRuns(stretches[f]);
    });
    return bk;
}

int bkFlag(const BK& bk, long long position, int frame)
{
    if (frame < 0 || frame > 5) return 0;
    const std::vector<FlagRun>& runs = bk.frame[frame];
    // The first run that does not end before the position.
    const auto run = std::partition_point(runs.begin(), runs.end(),
                                          [&](const FlagRun& r) { return r.last < position; });
    return run != runs.end() && run->first <= position ? 1 : 0;
}

namespace {

// The first position that `scan` finds in frame 0, else in frame 1, and so on; or 0.
int firstInAnyFrame(const BK& bk, int i, int end, int (*scan)(const BK&, int, int, int))
{
    for (int f = 0; f < 6; f++) {
        const int q = scan(bk, f, i, end);
        if (q != 0) return q;
    }
    return 0;
}

}  // namespace

int checkCdsInAllFrame(const BK& bk, int i, int end)
{
    return firstInAnyFrame(bk, i, end, checkCdsInFrame);
}

int checkCdsInAllMinusFrame(const BK& bk, int i, int end)
{
    return firstInAnyFrame(bk, i, end, checkCdsInFrameMinus);
}
