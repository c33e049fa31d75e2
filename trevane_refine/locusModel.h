// Frameshift against its alternatives at one locus: two open frames of one
// strand, the up frame first in reading direction.
//
// All models score the same stretch A..B (reading coordinates): from `flank`
// nt before the down frame's first codon to `flank` nt after the up frame's
// stop, within the two open frames. Letters read in a frame score their
// coding odds (log10, against the non-coding model); letters read as
// non-coding score 0.
//  - frameshift: up frame before the cut c, down frame from c on, for every c
//    where both frames are open (the best c is the site);
//  - two genes: the up gene ends at its stop, the down gene begins at a start
//    codon of its frame at most maxOverlap nt before that stop (plus the odds
//    of the stop codon, the start codon, its motif and its place: boundarySignal.h);
//  - one gene: the up gene alone, or the down gene alone from a start codon.
// The locus score is the frameshift's odds against the best alternative.
#ifndef TREVANE_REFINE_LOCUS_MODEL_H
#define TREVANE_REFINE_LOCUS_MODEL_H

#include "codingEvidence.h"
#include "readingFrames.h"

// Two open frames of one strand in different frames: the up frame's stop
// comes first (up.end < down.end) and the down frame is open before it
// (down.begin <= up.end - 2). The down frame may be open from before the up
// frame's first codon (a down part that reaches back past the up part).
struct FramePair {
    int strand = 0;  // 0 direct, 1 reverse
    OpenRegion up;
    OpenRegion down;
};

// True when the two regions make a FramePair in that order.
bool IsFramePair(const OpenRegion& up, const OpenRegion& down);

enum class Call { kFrameshift, kUncertain, kNeighbours };

// Defaults chosen by measurement on planted frameshifts (bench/README.md).
struct ModelSettings {
    long flank = 300;              // nt scored on each side of the cut range
    double minPartEvidence = 4.0;  // both parts' frame margins (log10) must reach this
    double frameshiftScore = 1.0;  // a frameshift call needs at least this score
    double callOdds = -0.7;        // and at least these log odds of the call model (callRule.h)
    double neighboursScore = 0.0;  // below this, the locus is called neighbours
    double signalWeight = 1.0;     // weight of the boundary signals in the two-gene model
    long maxOverlap = 60;          // nt two genes of the two-gene model may overlap
};

struct LocusVerdict {
    long site = 0;       // reading coordinate of the first letter read in the down frame
    int direction = 0;   // +1 as if a letter were inserted at the site, -1 as if one were deleted
    double score = 0.0;  // log10 odds, frameshift against the best alternative
    double frameshift = 0.0;  // the three models' scores
    double twoGenes = 0.0;
    double oneGene = 0.0;
    double upEvidence = 0.0;    // coding odds of the up part (A .. site - 1)
    double downEvidence = 0.0;  // coding odds of the down part (site .. B)
    double upMargin = 0.0;      // the up part's odds in its frame against the best of non-coding
    double downMargin =
        0.0;             // and the five other frames (both strands); the same for the down part
    long downStart = 0;  // the two-gene model's best start of the down gene (0: none)
    double codonContrast = 0.0;  // how differently the two parts use codons (codonUsage.h),
                                 // measured only for loci that pass the call's gates
    Call call = Call::kUncertain;
};

// +1 when down frame = up frame + 1 (mod 3), otherwise -1.
int FrameChangeDirection(int upFrame, int downFrame);

// The frameshift model alone: site, direction, both parts' odds and frame
// margins. `evidence` reads the pair's strand, `opposite` the other one.
LocusVerdict MeasureFrameshift(const CodingEvidence& evidence, const CodingEvidence& opposite,
                               const FramePair& pair, const ModelSettings& settings);

// Adds the alternatives and the score to a verdict of MeasureFrameshift (the
// call is callRule's DecideCall).
void WeighAlternatives(const StrandText& strand, const CodingEvidence& evidence,
                       const FramePair& pair, const ModelSettings& settings, LocusVerdict* verdict);

// Whether both parts show enough frame-specific coding evidence to be a locus at all.
bool BothPartsCoding(const LocusVerdict& verdict, const ModelSettings& settings);

#endif
