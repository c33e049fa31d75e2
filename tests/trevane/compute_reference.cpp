/*
 * Reimplements the frameshift walk and its result filter in plain form, as the expected answer for
 * the property tests. The walk goes up the three direct frames from the first row and down the
 * three reverse frames from the last row. At each row whose windowed mean beats the threshold it
 * does one of two things: it pairs the frame with another coding frame around a flagged candidate,
 * or it measures a coding stretch and classifies it. Every lookup calls the plain scans directly.
 * Results go through append, and filterResults then blanks duplicates in place.
 */
#include "compute_reference.h"

#include "plain_scans.h"
#include "trevaneCodingMap.h"
#include "trevaneCurve.h"
#include "trevaneWalk.h"

namespace reference {

namespace {

// Inserts at index nb, in front of the element that was last, so res.n always holds nb + 1
// elements with the spare one at the end.
void append(RES& res, const cdsRes& l, const cdsRes& r, int start, int endFS, int j,
            const char* status)
{
    RESelement e{};
    e.startFS = start;
    e.endFS = endFS;
    e.frameFS = j;
    e.frameCdsL = l.frame;
    e.beginCdsL = l.begin;
    e.endCdsL = l.end;
    e.labelCdsL = l.label;
    e.frameCdsR = r.frame;
    e.beginCdsR = r.begin;
    e.endCdsR = r.end;
    e.labelCdsR = r.label;
    e.status = status;
    res.n.insert(res.n.begin() + res.nb, e);
    res.nb++;
}

}  // namespace

RES determineFrameShift(const PK& pk, const BK& bk, const CDS& cds, int fw, int fstep, float ftgm)
{
    RES res;
    res.nb = 0;
    // Starts with no results and only the spare element.
    res.n.resize(1);
    for (int j = 0; j < 3; j++) {
        int i = 0;
        // pk.nb is the index of the last row, so the bound is inclusive.
        while (i <= pk.nb) {
            const int p = pk.n[i].posNuc;
            // Written as a negated comparison, so a mean equal to ftgm, or NaN, counts as not
            // coding.
            if (!(computeMean(pk, j, i, fw) > ftgm)) {
                i += fstep;
                continue;
            }
            // On the direct strand the candidate flag is read one past the row's position; 1LL
            // keeps p + 1 from overflowing when p is INT_MAX.
            if (bkFlag(bk, p + 1LL, j) == 1) {
                const int frame = checkOtherFrame(bk, pk, j, p, i, fw, ftgm);
                // Both frames need a retained CDS at p, otherwise the row is skipped.
                if (frame == -1 || scanCheckCds(cds, frame, p) == -1 ||
                    scanCheckCds(cds, j, p) == -1) {
                    i += fstep;
                    continue;
                }
                const cdsRes l = scanGetCdsInfo(cds, p, j);
                const cdsRes r = scanGetCdsInfo(cds, p, frame);
                // Staggered means one CDS starts and ends strictly before the other; nested pairs
                // and pairs sharing a bound are COMPENSATED. For A 100-400 and B 300-900, 100 <
                // 300 and 400 < 900 give OVERLAPPING, recorded from p to 400.
                const bool stag =
                    (l.begin < r.begin && l.end < r.end) || (l.begin > r.begin && l.end > r.end);
                append(res, l, r, p, l.end < r.end ? l.end : r.end, j,
                       stag ? "OVERLAPPING" : "COMPENSATED");
                // Jumps to the row reaching the left CDS's end. An end of 0 is the empty record
                // returned when no CDS of frame j is found, and in that case the walk only steps.
                i = l.end != 0 ? walkOnTheChromosome(pk, i, l.end) : i + fstep;
                continue;
            }
            // Position of the row that ends the coding stretch, or of the last row.
            const int end = checkProbabilityCodagePlus(pk, j, i, ftgm);
            // Only a stretch that reaches past p and does not start on a frame-j candidate is
            // tested.
            if (!(end > p && bkFlag(bk, p, j) != 1)) {
                i += fstep;
                continue;
            }
            // A frame-j candidate lies inside the stretch and a retained CDS is found at its end:
            // a possible bad start.
            if (scanCheckCdsInFrame(bk, j, p, end) != 0 && scanCheckCds(cds, j, end) != -1) {
                const cdsRes l = scanLookForCdsL(cds, j, p);
                // Midpoint rounded toward p: p 350 and end 401 give m 375.
                const int m = p + (end - p) / 2;
                const cdsRes r = scanGetCdsInfo(cds, m, j);
                // Records only when more than 59 nt separate the left CDS's end from the begin of
                // the CDS at m, and scanCheckCds gives -1 for m.
                if (r.begin - l.end > 59 && scanCheckCds(cds, j, m) == -1) {
                    append(res, l, r, p, r.begin, j, "BADSTART");
                }
            } else {
                const cdsRes r = scanLookForCdsR(cds, j, p);
                const cdsRes l = scanLookForCdsL(cds, j, p);
                // ONLYPCOD only when no candidate of any frame is flagged over the stretch.
                if (scanCheckCdsInAllFrame(bk, p, end) == 0) {
                    append(res, l, r, p, end, j, "ONLYPCOD");
                }
            }
            // After a stretch test the walk advances two steps, so with fstep 1 and rows every 10
            // nt the records start at 1000, 1020 and 1040.
            i += 2 * fstep;
        }
    }
    // Mirrors the direct strand walking down: flags are read at p, stretches end below p, and
    // records run from the lower position to the higher.
    for (int j = 3; j < 6; j++) {
        int i = pk.nb;
        while (i >= 0) {
            const int p = pk.n[i].posNuc;
            if (!(computeMean(pk, j, i, fw) > ftgm)) {
                i -= fstep;
                continue;
            }
            if (bkFlag(bk, p, j) == 1) {
                const int frame = checkOtherFrame(bk, pk, j, p, i, fw, ftgm);
                if (frame == -1 || scanCheckCds(cds, frame, p) == -1 ||
                    scanCheckCds(cds, j, p) == -1) {
                    i -= fstep;
                    continue;
                }
                const cdsRes l = scanGetCdsInfo(cds, p, j);
                const cdsRes r = scanGetCdsInfo(cds, p, frame);
                const bool stag =
                    (l.begin < r.begin && l.end < r.end) || (l.begin > r.begin && l.end > r.end);
                // Start is the larger of the two begins, end is p.
                append(res, l, r, l.begin < r.begin ? r.begin : l.begin, p, j,
                       stag ? "OVERLAPPING" : "COMPENSATED");
                // walkOnTheChromosomeMinus gives the last row strictly below the target, or -1
                // when none is, which ends this frame's loop.
                i = l.end != 0 ? walkOnTheChromosomeMinus(pk, i, l.begin) : i - fstep;
                continue;
            }
            const int end = checkProbabilityCodageMinus(pk, j, i, ftgm);
            if (!(end < p && bkFlag(bk, p, j) != 1)) {
                i -= fstep;
                continue;
            }
            if (scanCheckCdsInFrameMinus(bk, j, p, end) != 0 && scanCheckCds(cds, j, end) != -1) {
                const cdsRes l = scanLookForCdsL(cds, j, p);
                // Midpoint rounded toward p: p 1000 and end 989 give m 995.
                const int m = p - (p - end) / 2;
                const cdsRes r = scanGetCdsInfo(cds, m, j);
                // The gap runs downward from the left CDS's begin to the midpoint CDS's end; the
                // record covers p alone.
                if (l.begin - r.end > 59 && scanCheckCds(cds, j, m) == -1) {
                    append(res, l, r, p, p, j, "BADSTART");
                }
            } else {
                const cdsRes r = scanLookForCdsR(cds, j, p);
                const cdsRes l = scanLookForCdsL(cds, j, p);
                if (scanCheckCdsInAllMinusFrame(bk, p, end) == 0) {
                    append(res, l, r, end, p, j, "ONLYPCOD");
                }
            }
            i -= 2 * fstep;
        }
    }
    return res;
}

// Blanks later results in place by zeroing startFS and endFS. nb and the order do not change, and
// a result whose startFS is 0 never blanks another.
RES& filterResults(RES& res)
{
    const int nb = res.nb;
    for (int i = 0; i < nb - 1; i++) {
        for (int j = i + 1; j + 1 < nb - 1; j++) {
            RESelement& a = res.n[i];
            RESelement& b = res.n[j];
            const bool pcodA = a.status == "ONLYPCOD";
            const bool pcodB = b.status == "ONLYPCOD";
            const int lenA = a.endFS - a.startFS;
            const int lenB = b.endFS - b.startFS;
            // Same neighbours and same status: the shorter later result is blanked, and equal
            // lengths keep both.
            if (!pcodA && !pcodB && a.startFS != 0 && a.labelCdsR == b.labelCdsR &&
                a.labelCdsL == b.labelCdsL && a.status == b.status) {
                if (lenB < lenA) b.startFS = b.endFS = 0;
            } else if (!pcodA && !pcodB && a.startFS != 0 && a.labelCdsR == b.labelCdsL &&
                       a.labelCdsL == b.labelCdsR && a.status == b.status) {
                // The mirrored pair, such as A/B and B/A from the two frames of one overlap: with
                // 350-400 and 370-400, the second (30 nt against 50) is blanked.
                if (lenB < lenA) b.startFS = b.endFS = 0;
            } else if (pcodA && pcodB) {
                // Two coding stretches between the same neighbours: the later one is blanked when
                // it starts at the same position, or when its left and right labels are equal, as
                // with NULL/NULL.
                if (a.startFS != 0 && a.labelCdsL == b.labelCdsL && a.labelCdsR == b.labelCdsR) {
                    if (b.startFS == a.startFS) b.startFS = b.endFS = 0;
                    if (b.labelCdsL == b.labelCdsR) b.startFS = b.endFS = 0;
                }
            }
        }
    }
    return res;
}

}  // namespace reference
