// Coding-block map of trevane: per genome position and frame index, whether a
// candidate CDS of the non-filtered list covers it; and the map's runs of
// flagged positions, which answer the range scans of the walk in O(log n).
#ifndef TREVANE_CODING_MAP_H
#define TREVANE_CODING_MAP_H

#include <vector>

#include "memoryAllocation.h"

// The coding-block map of the non-filtered list, covering positions
// 1 .. lastPosition + 1 (lastPosition: the largest last curve position).
BK booleanAffectation(const CDSBEFOREFILTER& cds, int lastPosition);

// Clears every flag and numbers the map's elements.
BK& initBk(BK& bk);

// Flag of `position` in frame index `frame`: 1 when a candidate CDS of that
// frame covers it; 0 outside the map.
int bkFlag(const BK& bk, long long position, int frame);

// ---- Run index (trevaneMapRuns.cpp) ----

// Runs of consecutive flagged positions of the map, per frame index.
struct FlagRun {
    int first;
    int last;
};
struct BkRuns {
    const BK* map = nullptr;
    std::vector<FlagRun> frame[6];
};
BkRuns indexBk(const BK& bk);

// First flagged position of frame index `frame` in i + 1 .. end, or 0.
int checkCdsInFrame(const BkRuns& bk, int frame, int i, int end);
// Highest flagged position in end .. i + 1, or 0.
int checkCdsInFrameMinus(const BkRuns& bk, int frame, int i, int end);
// The same over the frames 0 to 5 in turn: the first one found, or 0.
int checkCdsInAllFrame(const BkRuns& bk, int i, int end);
int checkCdsInAllMinusFrame(const BkRuns& bk, int i, int end);

#endif
