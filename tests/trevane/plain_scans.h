// The literal element-by-element scans behind trevane's CDS lookups and map
// scans: the filtered list is read in its stored order from element 0 on, the
// coding-block map position by position. The indexed lookups
// (trevaneCdsIndex, trevaneMapRuns) return exactly what these return. The
// tests use them as the reference of the indexed lookups, and the
// trevane_plain benchmark build links them in place of the indexes
// (bench/trevane_plain_lookups.cpp). ByteMap is the coding-block map as one
// byte per position, the reference of the run-based map.
#ifndef TREVANE_PLAIN_SCANS_H
#define TREVANE_PLAIN_SCANS_H

#include <vector>

#include "memoryAllocation.h"
#include "trevaneCodingMap.h"

// Frames are frame indices (0 to 5), as in the lookups of the same names.
cdsRes scanGetCdsInfo(const CDS& cds, int posNuc, int frame);
int scanCheckCds(const CDS& cds, int frame, int posNuc);
cdsRes scanLookForCdsL(const CDS& cds, int frame, int posNuc);
cdsRes scanLookForCdsR(const CDS& cds, int frame, int posNuc);

// Positions 1 .. size, bit f of element q - 1 set when a candidate of frame
// index f covers position q: every position of every candidate marked one by
// one.
struct ByteMap {
    std::vector<unsigned char> flags;
};
ByteMap plainByteMap(const CDSBEFOREFILTER& cds, int lastPosition);

// Flag of a position in either form of the map; 0 outside it.
int flagOf(const ByteMap& map, long long position, int frame);
inline int flagOf(const BK& bk, long long position, int frame)
{
    return bkFlag(bk, position, frame);
}

// The map scans, position by position over either form of the map.
template <typename Map>
int scanCheckCdsInFrame(const Map& map, int frame, int i, int end)
{
    for (long long q = i + 1LL; q <= end; q++) {
        if (flagOf(map, q, frame) == 1) return static_cast<int>(q);
    }
    return 0;
}

template <typename Map>
int scanCheckCdsInFrameMinus(const Map& map, int frame, int i, int end)
{
    for (long long q = i + 1LL; q >= end; q--) {
        if (flagOf(map, q, frame) == 1) return static_cast<int>(q);
    }
    return 0;
}

template <typename Map>
int scanCheckCdsInAllFrame(const Map& map, int i, int end)
{
    for (int f = 0; f < 6; f++) {
        const int q = scanCheckCdsInFrame(map, f, i, end);
        if (q != 0) return q;
    }
    return 0;
}

template <typename Map>
int scanCheckCdsInAllMinusFrame(const Map& map, int i, int end)
{
    for (int f = 0; f < 6; f++) {
        const int q = scanCheckCdsInFrameMinus(map, f, i, end);
        if (q != 0) return q;
    }
    return 0;
}

#endif
