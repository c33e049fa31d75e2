#include "trevaneCodingMap.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "trevaneFrames.h"

BK& initBk(BK& bk)
{
    std::fill(bk.n.begin(), bk.n.end(), BKelement{0});
    return bk;
}

BK booleanAffectation(const CDSBEFOREFILTER& cds, int lastPosition)
{
    BK bk;
    allocBk(bk);
    // The map holds positions 1 .. nb + 1; nb + 1 must stay an int count.
    bk.nb = std::clamp(lastPosition, -1, INT_MAX - 1);
    allocBkElement(bk);
    reallocBkElement(bk, bk.nb + 1);
    initBk(bk);

    // Per frame, the candidates' stretches clipped to the map (positions
    // outside it have no element) and merged, so that every position is
    // marked once per frame however much the candidates overlap.
    const long long mapEnd = static_cast<long long>(bk.nb) + 1;  // last position held
    std::vector<std::pair<long long, long long>> stretches[6];
    for (int k = 0; k <= lastIndex(cds); k++) {
        const CDSBEFOREFILTERelement& e = cds.n[k];
        const long long from = std::max<long long>(e.begin, 1);
        const long long to = std::min<long long>(e.end, mapEnd);
        if (from <= to) stretches[frame2c(e.frame)].emplace_back(from, to);
    }
    for (int f = 0; f < 6; f++) {
        std::sort(stretches[f].begin(), stretches[f].end());
        const BKelement bit = static_cast<BKelement>(1u << f);
        long long marked = 0;  // every position up to this one is marked
        for (const auto& [from, to] : stretches[f]) {
            for (long long q = std::max(from, marked + 1); q <= to; q++) bk.n[q - 1] |= bit;
            marked = std::max(marked, to);
        }
    }
    return bk;
}

int bkFlag(const BK& bk, long long position, int frame)
{
    if (frame < 0 || frame > 5 || position < 1 || position > lastIndex(bk) + 1LL) {
        return 0;
    }
    return (bk.n[position - 1] >> frame) & 1;
}

namespace {

// The first position that `scan` finds in frame 0, else in frame 1, and so on; or 0.
int firstInAnyFrame(const BkRuns& bk, int i, int end, int (*scan)(const BkRuns&, int, int, int))
{
    for (int f = 0; f < 6; f++) {
        const int q = scan(bk, f, i, end);
        if (q != 0) return q;
    }
    return 0;
}

}  // namespace

int checkCdsInAllFrame(const BkRuns& bk, int i, int end)
{
    return firstInAnyFrame(bk, i, end, checkCdsInFrame);
}

int checkCdsInAllMinusFrame(const BkRuns& bk, int i, int end)
{
    return firstInAnyFrame(bk, i, end, checkCdsInFrameMinus);
}
