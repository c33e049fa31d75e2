// Ribosome-binding-site motif before a start codon (see boundarySignal.h).
#include "boundarySignal.h"

#include <algorithm>

namespace {

const char kMotif[] = "AGGAGG";
const int kMotifLength = 6;
const int kNearestGap = 5;    // letters between the motif's end and the start codon, at least
const int kFarthestGap = 15;  // and at most
const int kBaseline = 3;      // matches expected by chance at the best placement

}  // namespace

int StartMotifStrength(const StrandText& strand, long s)
{
    int best = 0;
    for (long gap = kNearestGap; gap <= kFarthestGap; ++gap) {
        const long first = s - gap - kMotifLength;  // reading position of the motif's first letter
        if (first < 1) break;
        const char* text = strand.text.c_str() + (first - 1);
        int matches = 0;
        for (int i = 0; i < kMotifLength; ++i) matches += text[i] == kMotif[i];
        best = std::max(best, matches);
    }
    return std::max(0, best - kBaseline);
}

double StartMotifOdds(const StrandText& strand, long s)
{
    // Measured on two bacterial genomes of 41 and 51 % GC: the motif strength
    // at annotated starts against at start codons read off-frame inside genes
    // gives about -0.5, +0.2, +0.9, +1.4 (log10) for strengths 0 to 3.
    static const double kOdds[] = {-0.5, 0.15, 0.9, 1.4};
    return kOdds[StartMotifStrength(strand, s)];
}

double StartCodonOdds(const StrandText& strand, long s)
{
    // Measured as StartMotifOdds (complete genes against the start codons read
    // off-frame inside them; 51 and 41 % GC): ATG +0.44 / +0.43, GTG -0.56 /
    // -0.71, TTG -1.36 / -1.18 (log10).
    const char first = strand.text[s - 1];
    return first == 'A' ? 0.45 : first == 'G' ? -0.6 : -1.25;
}

double StartOdds(const StrandText& strand, long s)
{
    return StartMotifOdds(strand, s) + StartCodonOdds(strand, s);
}

double BoundaryPlacementOdds(long upEnd, long s)
{
    // P(the down gene starts here | neighbours) / P(a start codon lies here by
    // chance), from same-strand neighbours of two bacterial genomes (41 and 51 %
    // GC): an overlap of 4 nt needs a TGA stop after A, G or T (3 in 4 by
    // chance), an overlap of 1 a TG after the stop (1 in 16), any other place
    // one of three start codons (3 in 64).
    const long overlap = upEnd - s + 1;  // > 0: the two genes share letters
    if (overlap == 4) return -0.35;
    if (overlap == 1) return -0.15;
    if (overlap == 8) return -0.25;
    if (overlap > 0) return -1.1;
    if (-overlap <= 20) return -0.15;
    return -overlap <= 100 ? -0.7 : -1.0;
}

double StopCodonOdds(const StrandText& strand, long y)
{
    // Measured as StartMotifOdds: gene ends against off-frame stops inside
    // genes give TAA +0.3, TAG about 0, TGA -0.3 to -0.5 (log10).
    const char* codon = strand.text.c_str() + (y - 1);
    if (codon[1] == 'A' && codon[2] == 'A') return 0.3;
    if (codon[1] == 'G' && codon[2] == 'A') return -0.4;
    return 0.0;
}
