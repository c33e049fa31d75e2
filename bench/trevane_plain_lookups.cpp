// The lookups of trevane's frameshift walk answered by the plain scans of
// tests/trevane/plain_scans.cpp and a coding-stretch walk from every row.
// trevane_plain links this file in place of trevaneCdsIndex.cpp,
// trevaneMapRuns.cpp and trevaneStretchMemo.cpp: the benchmark's point of
// comparison for the indexes.
#include "plain_scans.h"
#include "trevaneCdsIndex.h"
#include "trevaneCodingMap.h"
#include "trevaneCurve.h"

CdsIndex indexCds(const CDS& cds)
{
    CdsIndex index;
    index.list = &cds;
    return index;
}

cdsRes getCdsInfo(const CdsIndex& cds, int posNuc, int frame)
{
    return scanGetCdsInfo(*cds.list, posNuc, frame);
}

int checkCds(const CdsIndex& cds, int frame, int posNuc)
{
    return scanCheckCds(*cds.list, frame, posNuc);
}

cdsRes lookForCdsL(const CdsIndex& cds, int frame, int posNuc)
{
    return scanLookForCdsL(*cds.list, frame, posNuc);
}

cdsRes lookForCdsR(const CdsIndex& cds, int frame, int posNuc)
{
    return scanLookForCdsR(*cds.list, frame, posNuc);
}

int checkCdsInFrame(const BK& bk, int frame, int i, int end)
{
    return scanCheckCdsInFrame(bk, frame, i, end);
}

int checkCdsInFrameMinus(const BK& bk, int frame, int i, int end)
{
    return scanCheckCdsInFrameMinus(bk, frame, i, end);
}

int codingStretchEnd(const PK& pk, int frame, int i, float ftgm, int direction,
                     StretchMemo& /*memo: a plain walk remembers nothing*/)
{
    return pk.n[stretchStopRow(pk, frame, i, ftgm, direction)].posNuc;
}
