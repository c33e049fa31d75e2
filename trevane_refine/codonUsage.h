// How differently the two parts of a locus use codons.
//
// The two parts of a frameshifted gene come from one gene and share its
// codon usage; two neighbouring genes often do not. The contrast is a
// likelihood-ratio (G) statistic of each part's codon counts against the
// two parts' pooled counts, every frequency estimated with one pseudo-count
// per codon, put on the scale of a z value of chi-square with 63 degrees of
// freedom. It grows with the difference of the parts' usage and with their
// lengths; the pseudo-counts weigh more in a part than in the pool, so
// short parts of alike usage score well below 0.
#ifndef TREVANE_REFINE_CODON_USAGE_H
#define TREVANE_REFINE_CODON_USAGE_H

#include <array>

#include "locusModel.h"

using CodonCounts = std::array<long, 64>;

// Codons of frame g read from `from` on, every codon wholly within
// from .. to (reading coordinates); codons holding a letter other than
// A, C, G, T are skipped.
CodonCounts CountCodons(const StrandText& strand, int g, long from, long to);

// The contrast of two codon counts.
double CodonUsageContrast(const CodonCounts& a, const CodonCounts& b);

// The contrast of a locus's up part (the up frame from its first codon to
// the site) and down part (the down frame from the site to its stop codon).
double PartsCodonContrast(const StrandText& strand, const FramePair& pair, long site);

#endif
