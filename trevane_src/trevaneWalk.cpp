/*
 * Builds the frameshift results of one curve by walking the rows of pk in each of the six frames.
 * Direct frames (j < 3) walk upward from row 0 and reverse frames walk downward from the last row,
 * in steps of fstep. At a row whose mean is above ftgm, the bk flag decides the case. frameChange
 * looks for another coding frame with CDS in both frames and records OVERLAPPING or COMPENSATED.
 * codingStretch records BADSTART or ONLYPCOD. Each result is appended by newRes and filled through
 * the affect* functions, which read the same inputs gathered in Analysis.
 */
#include "trevaneWalk.h"

#include <algorithm>

#include "trevaneCdsIndex.h"
#include "trevaneCodingMap.h"
#include "trevaneCurve.h"
#include "trevaneFrames.h"

// Keeps one spare element past nb. For example, nb 0 becomes 1, the array grows to 2, n[0] is the
// element to fill and n[1] is reset to -1 bounds.
RES& newRes(RES& res)
{
    res.nb++;
    reallocResElement(res, res.nb + 1);
    RESelement& spare = res.n[res.nb];
    spare.startFS = -1;
    spare.endFS = -1;
    spare.frameCdsL = -1;
    spare.frameCdsR = -1;
    spare.beginCdsR = -1;
    spare.endCdsR = -1;
    spare.beginCdsL = -1;
    spare.endCdsL = -1;
    return res;
}

namespace {

// Fills the element at nb - 1 with the frame and both CDS records; startFS, endFS and status are
// left to the callers.
RESelement& fillSides(RES& res, const cdsRes& cdsL, const cdsRes& cdsR, int j)
{
    RESelement& e = res.n[res.nb - 1];
    e.frameFS = j;
    e.frameCdsL = cdsL.frame;
    e.beginCdsL = cdsL.begin;
    e.endCdsL = cdsL.end;
    e.labelCdsL = cdsL.label;
    e.frameCdsR = cdsR.frame;
    e.beginCdsR = cdsR.begin;
    e.endCdsR = cdsR.end;
    e.labelCdsR = cdsR.label;
    return e;
}

}  // namespace

RES& affectResults(RES& res, const PK& pk, const cdsRes& cdsL, const cdsRes& cdsR, int i, int j)
{
    fillSides(res, cdsL, cdsR, j).startFS = pk.n[i].posNuc;
    return res;
}

RES& affectBadstartResults(RES& res, const PK& pk, const cdsRes& cdsL, const cdsRes& cdsR, int i,
                           int j)
{
    RESelement& e = fillSides(res, cdsL, cdsR, j);
    e.startFS = pk.n[i].posNuc;
    e.endFS = isDirect(j) ? cdsR.begin : pk.n[i].posNuc;
    e.status = "BADSTART";
    return res;
}

RES& affectOnlypcodResults(RES& res, const PK& pk, const cdsRes& cdsL, const cdsRes& cdsR, int i,
                           int j, int end)
{
    RESelement& e = fillSides(res, cdsL, cdsR, j);
    const int p = pk.n[i].posNuc;
    // On the reverse strand the stretch end lies before p, so the two are swapped to keep startFS
    // below endFS.
    e.startFS = isDirect(j) ? p : end;
    e.endFS = isDirect(j) ? end : p;
    e.status = "ONLYPCOD";
    return res;
}

int checkOtherFrame(const BK& bk, const PK& pk, int frame, int posNuc, int i, int fw, float ftgm)
{
    // Frames 0 to 2 are the direct strand and 3 to 5 the reverse one; only the other two frames of
    // the same strand are tested, in ascending order.
    if (frame < 0 || frame > 5) return -1;
    const bool direct = isDirect(frame);
    const int first = direct ? 0 : 3;
    const long long flagged = direct ? static_cast<long long>(posNuc) + 2 : posNuc;
    for (int f = first; f < first + 3; f++) {
        if (f == frame) continue;
        // The first frame passing both tests wins; note the mean test here is at least ftgm.
        if (computeMean(pk, f, i, fw) >= ftgm && bkFlag(bk, flagged, f) == 1) return f;
    }
    return -1;
}

namespace {

// Everything one curve's walk reads, indexed once.
struct Analysis {
    const PK& pk;
    const BK& bk;
    const CdsIndex cds;
    int fw;
    float ftgm;
};

bool staggered(const cdsRes& l, const cdsRes& r)
{
    // True when one CDS both starts and ends before the other, as 100-400 against 200-500. Nested
    // or equal ranges give false and so COMPENSATED.
    return (l.begin < r.begin && l.end < r.end) || (l.begin > r.begin && l.end > r.end);
}

// A change of coding frame at row i (direct strand when j < 3). Returns the
// next row, or -1 when the reverse walk has passed row 0.
long long frameChange(const Analysis& a, RES& res, long long row, int j, int fstep)
{
    const int i = static_cast<int>(row);
    const int p = a.pk.n[i].posNuc;
    const bool direct = isDirect(j);
    const long long step = direct ? fstep : -static_cast<long long>(fstep);
    const int frame = checkOtherFrame(a.bk, a.pk, j, p, i, a.fw, a.ftgm);
    // Without a second coding frame and a CDS of each frame at p, the walk just steps on.
    if (frame == -1 || checkCds(a.cds, frame, p) == -1 || checkCds(a.cds, j, p) == -1) {
        return row + step;
    }
    cdsRes cdsL = getCdsInfo(a.cds, p, j);
    cdsRes cdsR = getCdsInfo(a.cds, p, frame);
    newRes(res);
    affectResults(res, a.pk, cdsL, cdsR, i, j);
    RESelement& e = res.n[res.nb - 1];
    e.status = staggered(cdsL, cdsR) ? "OVERLAPPING" : "COMPENSATED";
    if (direct) {
        e.endFS = cdsL.end < cdsR.end ? cdsL.end : cdsR.end;
    } else {
        e.startFS = cdsL.begin < cdsR.begin ? cdsR.begin : cdsL.begin;
        e.endFS = p;
    }
    cdsL = nullCdsRes(cdsL);
    cdsR = nullCdsRes(cdsR);
    // An end of 0 in the left record also just steps; otherwise the walk jumps to the row past the
    // left CDS.
    if (e.endCdsL == 0) return row + step;
    // Go on past the left CDS.
    return direct ? walkOnTheChromosome(a.pk, i, e.endCdsL)
                  : walkOnTheChromosomeMinus(a.pk, i, e.beginCdsL);
}

// A coding stretch from row i that no CDS of frame j covers at p.
long long codingStretch(const Analysis& a, RES& res, long long row, int j, int fstep,
                        StretchMemo& memo)
{
    const int i = static_cast<int>(row);
    const int p = a.pk.n[i].posNuc;
    const bool direct = isDirect(j);
    const long long step = direct ? fstep : -static_cast<long long>(fstep);
    // Reuses the stored stop while row i lies between the memo's bounds, so the stretch is
    // searched once per stretch.
    const int end = codingStretchEnd(a.pk, j, i, a.ftgm, direct ? +1 : -1, memo);
    // The stretch must end strictly ahead of p in walk direction, and p must not be flagged for
    // frame j.
    if (!(direct ? end > p : end < p) || bkFlag(a.bk, p, j) == 1) return row + step;

    const int cdsWithBadStart =
        direct ? checkCdsInFrame(a.bk, j, p, end) : checkCdsInFrameMinus(a.bk, j, p, end);
    cdsRes cdsL;
    cdsRes cdsR;
    if (cdsWithBadStart != 0 && checkCds(a.cds, j, end) != -1) {
        cdsL = lookForCdsL(a.cds, j, p);
        // The midpoint works both ways: p 1000 and end 1400 give 1200, and p 1400 and end 1000
        // give half -200 and again 1200.
        const long long half = (static_cast<long long>(end) - p) / 2;
        const int middle = static_cast<int>(p + half);
        cdsR = getCdsInfo(a.cds, middle, j);
        const long long gap = direct ? static_cast<long long>(cdsR.begin) - cdsL.end
                                     : static_cast<long long>(cdsL.begin) - cdsR.end;
        // A bad start needs a gap of at least 60 between the two CDS and no CDS of frame j at the
        // midpoint.
        if (gap > 59 && checkCds(a.cds, j, middle) == -1) {
            newRes(res);
            affectBadstartResults(res, a.pk, cdsL, cdsR, i, j);
        }
    } else {
        cdsR = lookForCdsR(a.cds, j, p);
        cdsL = lookForCdsL(a.cds, j, p);
        const int other =
            direct ? checkCdsInAllFrame(a.bk, p, end) : checkCdsInAllMinusFrame(a.bk, p, end);
        // ONLYPCOD only when no frame of the strand has a CDS between p and end.
        if (other == 0) {
            newRes(res);
            affectOnlypcodResults(res, a.pk, cdsL, cdsR, i, j, end);
        }
    }
    cdsL = nullCdsRes(cdsL);
    cdsR = nullCdsRes(cdsR);
    // Steps twice whether or not a result was recorded.
    return row + 2 * step;
}

void walkFrame(const Analysis& a, RES& res, int j, int fstep)
{
    const int last = lastIndex(a.pk);
    const bool direct = isDirect(j);
    StretchMemo memo;
    long long row = direct ? 0 : last;
    // row is long long so the last step past either end cannot overflow before the test.
    while (row >= 0 && row <= last) {
        const int i = static_cast<int>(row);
        const int p = a.pk.n[i].posNuc;
        const float mean_gm = computeMean(a.pk, j, i, a.fw);
        // Written as a negation so a NaN mean also steps on.
        if (!(mean_gm > a.ftgm)) {
            row += direct ? fstep : -static_cast<long long>(fstep);
            continue;
        }
        // The direct strand tests the position after p, the reverse one p itself.
        const long long tested = direct ? static_cast<long long>(p) + 1 : p;
        if (bkFlag(a.bk, tested, j) == 1) {
            row = frameChange(a, res, row, j, fstep);
        } else {
            row = codingStretch(a, res, row, j, fstep, memo);
        }
    }
}

}  // namespace

RES determineFrameShift(const PK& pk, const BK& bk, const CDSBEFOREFILTER& /*cdsBeforeFilter*/,
                        const CDS& cds, int fw, int fstep, float ftgm)
{
    RES res;
    allocRes(res);
    allocResElement(res);
    // The CDS index is built once and shared by all six frame walks.
    const Analysis analysis{pk, bk, indexCds(cds), fw, ftgm};
    // Frames run in order 0 to 5, so results come grouped by frame in walk order.
    for (int j = 0; j < 6; j++) {
        walkFrame(analysis, res, j, fstep);
    }
    return res;
}
