// What a real gene boundary leaves: a ribosome binding site (a purine-rich
// motif like AGGAGG) a few nucleotides before the start codon, and a start
// placed just so against the previous gene's stop. Same-strand neighbours
// overlap by 4 nt (ATGA) or 1 nt (TGATG) far more often than by chance, or
// lie a few nt apart; longer overlaps are rare. Genes start at ATG far more
// often than at GTG or TTG, and end at TAA more often than the stops met
// off-frame inside genes are TAA.
#ifndef TREVANE_REFINE_BOUNDARY_SIGNAL_H
#define TREVANE_REFINE_BOUNDARY_SIGNAL_H

#include "readingFrames.h"

// Strength of the motif before the start codon at reading position s: the
// best number of letters matching AGGAGG, among placements ending 5 to 15 nt
// before s, less 3 (0 to 3; 0 as well when nothing matches that well).
int StartMotifStrength(const StrandText& strand, long s);

// log10 odds that a start codon at s begins a real gene rather than lying
// there by chance, from its motif strength.
double StartMotifOdds(const StrandText& strand, long s);

// log10 odds that the start codon at s (ATG, GTG or TTG) begins a real gene
// rather than lying there by chance.
double StartCodonOdds(const StrandText& strand, long s);

// Both odds of a start: its motif and its codon.
double StartOdds(const StrandText& strand, long s);

// log10 odds of a gene boundary with the down gene starting at s after an up
// gene whose stop codon ends at upEnd, against a start placed at random.
double BoundaryPlacementOdds(long upEnd, long s);

// log10 odds that the stop codon at reading position y ends a gene rather
// than lying off-frame in one.
double StopCodonOdds(const StrandText& strand, long y);

#endif
