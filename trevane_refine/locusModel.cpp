// Frameshift, two-gene and one-gene models of a locus (see locusModel.h).
#include "locusModel.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "boundarySignal.h"
#include "cutScan.h"

namespace {

const double kNone = -std::numeric_limits<double>::infinity();
const long kMinDownGene = 60;  // a down gene of the two-gene model holds at least this many nt

struct Stretch {
    long a = 0;   // first letter scored
    long lo = 0;  // first cut: the down frame's first codon, or the up frame's
    long hi = 0;  // last cut: the first base of the up frame's stop codon
    long b = 0;   // last letter scored (before the down frame's stop codon)
};

Stretch sStretch(const FramePair& pair, long flank)
{
    Stretch s;
    s.lo = std::max(pair.down.begin, pair.up.begin);
    s.hi = pair.up.end - 2;
    s.a = std::max(pair.up.begin, s.lo - flank);
    s.b = std::min(pair.down.end - 3, s.hi + flank);
    return s;
}

// The two-gene model's down part: the down gene begins at a start codon of
// its frame at most settings.maxOverlap nt before the up gene's end, and its
// letters are read in its frame from that start, or from the up gene's stop
// codon when the two genes overlap (overlapping letters count once); letters
// between the genes score 0. Adds `signalWeight` times the odds of the
// start (codon and motif) and its place. kNone when no start qualifies.
double sBestDownGene(const StrandText& strand, const CodingEvidence& ev, const FramePair& pair,
                     const Stretch& st, const ModelSettings& settings, long* bestStart)
{
    double best = kNone;
    const int g = pair.down.frame;
    const long from = std::max(st.lo, pair.up.end + 1 - settings.maxOverlap);
    const long first = from + ((g - ReadingFrameOf(from)) % 3 + 3) % 3;
    for (long s = first; s <= st.b - kMinDownGene; s += 3) {
        if (!IsStartCodon(strand, s)) continue;
        const double v =
            ev.Sum(g, std::max(s, st.hi), st.b) +
            settings.signalWeight * (StartOdds(strand, s) + BoundaryPlacementOdds(pair.up.end, s));
        if (v > best) {
            best = v;
            *bestStart = s;
        }
    }
    return best;
}

// The one-gene model's down gene: from any start codon of its frame.
double sBestLoneDownGene(const StrandText& strand, const CodingEvidence& ev, const FramePair& pair,
                         const Stretch& st, double signalWeight)
{
    double best = kNone;
    const int g = pair.down.frame;
    for (long s = st.lo; s <= st.b - kMinDownGene; s += 3)
        if (IsStartCodon(strand, s))
            best = std::max(best, ev.Sum(g, s, st.b) + signalWeight * StartOdds(strand, s));
    return best;
}

// How much better frame g explains reading positions from..to than the
// non-coding model and each of the five other frames of both strands do
// (`opposite` reads the other strand, in its own reading coordinates).
double sFrameMargin(const CodingEvidence& own, const CodingEvidence& opposite, int g, long from,
                    long to)
{
    const double mine = own.Sum(g, from, to);
    const long n = own.length();
    double rival = 0.0;
    for (int h = 1; h <= 3; ++h) {
        if (h != g) rival = std::max(rival, own.Sum(h, from, to));
        rival = std::max(rival, opposite.Sum(h, n + 1 - to, n + 1 - from));
    }
    return mine - rival;
}

}  // namespace

bool IsFramePair(const OpenRegion& up, const OpenRegion& down)
{
    // Each frame holds a codon before its stop.
    const bool codons = up.end - up.begin >= 5 && down.end - down.begin >= 5;
    return codons && up.frame != down.frame && up.end < down.end && down.begin <= up.end - 2;
}

int FrameChangeDirection(int upFrame, int downFrame)
{
    const int g = upFrame < 0 ? -upFrame : upFrame;
    const int h = downFrame < 0 ? -downFrame : downFrame;
    return h % 3 == (g + 1) % 3 ? +1 : -1;
}

LocusVerdict MeasureFrameshift(const CodingEvidence& ev, const CodingEvidence& opposite,
                               const FramePair& pair, const ModelSettings& settings)
{
    const Stretch st = sStretch(pair, settings.flank);
    const int gu = pair.up.frame;
    const int gd = pair.down.frame;
    std::vector<double> up, down;
    ev.Letters(gu, st.lo, st.hi, &up);
    ev.Letters(gd, st.lo, st.hi, &down);
    const BestCut cut = ScanBestCut(up, down);
    LocusVerdict v;
    v.site = st.lo + cut.cut;
    v.direction = FrameChangeDirection(gu, gd);
    v.upEvidence = ev.Sum(gu, st.a, v.site - 1);
    v.downEvidence = ev.Sum(gd, v.site, st.b);
    v.frameshift = v.upEvidence + v.downEvidence;
    v.upMargin = sFrameMargin(ev, opposite, gu, st.a, v.site - 1);
    v.downMargin = sFrameMargin(ev, opposite, gd, v.site, st.b);
    return v;
}

void WeighAlternatives(const StrandText& strand, const CodingEvidence& ev, const FramePair& pair,
                       const ModelSettings& settings, LocusVerdict* v)
{
    const Stretch st = sStretch(pair, settings.flank);
    const double upGene = ev.Sum(pair.up.frame, st.a, pair.up.end - 3) +
                          settings.signalWeight * StopCodonOdds(strand, pair.up.end - 2);
    long start = 0;
    const double downGene = sBestDownGene(strand, ev, pair, st, settings, &start);
    v->downStart = start;
    v->twoGenes = downGene == kNone ? kNone : upGene + downGene;
    v->oneGene = std::max(upGene, sBestLoneDownGene(strand, ev, pair, st, settings.signalWeight));
    v->score = v->frameshift - std::max(v->twoGenes, v->oneGene);
}

bool BothPartsCoding(const LocusVerdict& verdict, const ModelSettings& settings)
{
    return verdict.upMargin >= settings.minPartEvidence &&
           verdict.downMargin >= settings.minPartEvidence;
}
