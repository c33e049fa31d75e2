// Frameshift walk of trevane: per frame, along one curve, the changes of
// coding frame and the coding stretches that the CDS lists do not explain.
#ifndef TREVANE_WALK_H
#define TREVANE_WALK_H

#include "memoryAllocation.h"

// Appends a spare element; the result to fill is then element nb - 1.
RES& newRes(RES& res);
// Fill the last result from row i, frame index j and the two side records.
RES& affectResults(RES& res, const PK& pk, const cdsRes& cdsL, const cdsRes& cdsR, int i, int j);
RES& affectBadstartResults(RES& res, const PK& pk, const cdsRes& cdsL, const cdsRes& cdsR, int i,
                           int j);
RES& affectOnlypcodResults(RES& res, const PK& pk, const cdsRes& cdsL, const cdsRes& cdsR, int i,
                           int j, int end);

// Another frame index of the strand of `frame` coding at row `i` (mean at
// least ftgm, flag at posNuc + 2 on the direct strand, at posNuc on the
// reverse one), or -1.
int checkOtherFrame(const BK& bk, const PK& pk, int frame, int posNuc, int i, int fw, float ftgm);

// The frameshift results of one curve, in walk order. `cdsBeforeFilter` is
// not read (the map `bk` already holds what the walk needs of it); the
// parameter stays for callers of the library.
RES determineFrameShift(const PK& pk, const BK& bk, const CDSBEFOREFILTER& cdsBeforeFilter,
                        const CDS& cds, int fw, int fstep, float ftgm);

#endif
