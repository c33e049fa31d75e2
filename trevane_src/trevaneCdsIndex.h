// Index of the filtered CDS list and the lookups of the frameshift walk
// answered from it: the retained CDS that contains a position or lies beside
// it. The index is built once per analysis; each lookup is O(log n) and
// returns what a scan of the list in its stored order returns. The
// trevane_plain benchmark build links such scans in place of
// trevaneCdsIndex.cpp.
#ifndef TREVANE_CDS_INDEX_H
#define TREVANE_CDS_INDEX_H

#include <vector>

#include "memoryAllocation.h"

// A found CDS as a record, and the empty record (label "NULL", all else 0).
inline cdsRes cdsResOf(const CDSelement& e) { return cdsRes{e.frame, e.begin, e.end, e.label}; }
inline cdsRes emptyCdsRes() { return cdsRes{0, 0, 0, "NULL"}; }

// Clears a record once its pair has been used.
inline cdsRes nullCdsRes(cdsRes cds)
{
    cds.begin = 0;
    cds.end = 0;
    cds.frame = 0;
    cds.label.clear();
    return cds;
}

// Index of the filtered list. Per frame index, the list positions of that
// frame's CDSs and running extremes over them, so that each lookup is a
// binary search that returns what a scan of the list in its stored order
// returns, whatever that order.
struct CdsFrameIndex {
    std::vector<int> element;       // list indices of the frame's CDSs, increasing
    std::vector<int> maxBegin;      // running max of begin
    std::vector<int> maxEnd;        // running max of end
    std::vector<int> maxNextBegin;  // running max of the successor's begin
    std::vector<int> minPrevEnd;    // running min, from the back, of the predecessor's end
    // Positions after a CDS's end and before the begin of the next list
    // element: boundaries, and per elementary segment (as a bottom-up
    // segment tree) the first CDS whose gap covers it.
    std::vector<long long> gapBounds;
    std::vector<int> gapFirst;
};
struct CdsIndex {
    const CDS* list = nullptr;
    CdsFrameIndex frame[6];
};
CdsIndex indexCds(const CDS& cds);

// As in a scan of the list, its last element is seen only as the successor of
// another and its first only as a predecessor: deliberate
// (see docs/compatibility.md).

// The CDS of frame index `frame` containing `posNuc` (begin <= posNuc < end),
// or the empty record.
cdsRes getCdsInfo(const CdsIndex& cds, int posNuc, int frame);
// `begin` of a CDS placing `posNuc` within the frame's stretch of CDSs, or -1.
int checkCds(const CdsIndex& cds, int frame, int posNuc);
// The CDS on the left / on the right of `posNuc`, or the empty record.
cdsRes lookForCdsL(const CdsIndex& cds, int frame, int posNuc);
cdsRes lookForCdsR(const CdsIndex& cds, int frame, int posNuc);

#endif
