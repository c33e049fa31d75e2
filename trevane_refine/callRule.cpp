// Logistic call of a locus (see callRule.h).
#include "callRule.h"

#include <algorithm>
#include <cmath>

#include "codonUsage.h"

namespace {

// Fitted by bench/fit_frameshift_call.py on MG1655-K12 seed 1 of the planted
// benchmark (the best locus within 20 nt of each planted site against every
// locus of the unmutated genome, both gated as in DecideCall) and checked on
// the other seeds and on SS_SC84 (bench/README.md). The start motif and
// trevane's rating, also tried, got weights that changed with the genome.
const double kIntercept = -5.222;
const double kPerScore = 0.681;       // score, clipped to -5 .. 10
const double kPerMargin = 0.148;      // smaller frame margin, clipped to -5 .. 15
const double kPerUpStopLog2 = 0.113;  // log2(1 + nt from the site to the up stop)
const double kStartNearSite = -0.419;
const double kPerCodonContrast =
    -0.414;                  // contrast of the parts' codon usage, clipped to -10 .. 10
const long kNearStart = 20;  // a start fewer nt than this after the site is near

}  // namespace

CallFeatures LocusCallFeatures(const FramePair& pair, const LocusVerdict& verdict)
{
    CallFeatures f;
    f.score = verdict.score;
    f.margin = std::min(verdict.upMargin, verdict.downMargin);
    f.toUpStop = std::max(0L, pair.up.end - 2 - verdict.site);
    const long toStart = verdict.downStart - verdict.site;
    f.startNearSite = verdict.downStart > 0 && toStart >= 0 && toStart < kNearStart;
    f.codonContrast = verdict.codonContrast;
    return f;
}

double FrameshiftLogOdds(const CallFeatures& f)
{
    return kIntercept + kPerScore * std::clamp(f.score, -5.0, 10.0) +
           kPerMargin * std::clamp(f.margin, -5.0, 15.0) +
           kPerUpStopLog2 * std::log2(1.0 + static_cast<double>(f.toUpStop)) +
           kStartNearSite * f.startNearSite +
           kPerCodonContrast * std::clamp(f.codonContrast, -10.0, 10.0);
}

void DecideCall(const StrandText& strand, const FramePair& pair, const ModelSettings& settings,
                LocusVerdict* v)
{
    v->call = Call::kUncertain;
    if (v->score >= settings.frameshiftScore && BothPartsCoding(*v, settings)) {
        v->codonContrast = PartsCodonContrast(strand, pair, v->site);
        if (FrameshiftLogOdds(LocusCallFeatures(pair, *v)) >= settings.callOdds)
            v->call = Call::kFrameshift;
    } else if (v->score < settings.neighboursScore) {
        v->call = Call::kNeighbours;
    }
}

LocusVerdict EvaluatePair(const StrandText& strand, const CodingEvidence& ev,
                          const CodingEvidence& opposite, const FramePair& pair,
                          const ModelSettings& settings)
{
    LocusVerdict v = MeasureFrameshift(ev, opposite, pair, settings);
    WeighAlternatives(strand, ev, pair, settings, &v);
    DecideCall(strand, pair, settings, &v);
    return v;
}
