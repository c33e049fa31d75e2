// Coding-block map of trevane: per frame index, the runs of genome positions
// that a candidate CDS of the non-filtered list covers; the flag of a
// position and the range scans of the walk are answered from the runs in
// O(log n).
#ifndef TREVANE_CODING_MAP_H
#define TREVANE_CODING_MAP_H

#include "memoryAllocation.h"

// The coding-block map of the non-filtered list, covering positions
// 1 .. lastPosition + 1 (lastPosition: the largest last curve position).
BK booleanAffectation(const CDSBEFOREFILTER& cds, int lastPosition);

// Flag of `position` in frame index `frame`: 1 when a candidate CDS of that
// frame covers it; 0 outside the map.
int bkFlag(const BK& bk, long long position, int frame);

// ---- Range scans (trevaneMapRuns.cpp) ----

// First flagged position of frame index `frame` in i + 1 .. end, or 0.
int checkCdsInFrame(const BK& bk, int frame, int i, int end);
// Highest flagged position in end .. i + 1, or 0.
int checkCdsInFrameMinus(const BK& bk, int frame, int i, int end);
// The same over the frames 0 to 5 in turn: the first one found, or 0.
int checkCdsInAllFrame(const BK& bk, int i, int end);
int checkCdsInAllMinusFrame(const BK& bk, int i, int end);

#endif
