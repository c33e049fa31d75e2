// A tiny genome with one gene broken by a planted one-nucleotide insertion
// or deletion, and a Markov matrix trained on that gene, for the tests.
#ifndef TESTS_TREVANE_REFINE_SYNTHETIC_LOCUS_H
#define TESTS_TREVANE_REFINE_SYNTHETIC_LOCUS_H

#include <memory>
#include <string>

#include "matrix.h"

struct SyntheticLocus {
    std::string genome;  // upper case
    std::string gene;    // the intact gene, start codon to stop codon
    long geneBegin = 0;  // direct coordinates of the mutated gene's first base in reading direction
    long site = 0;       // direct coordinate of the planted site
    int direction = 0;   // +1 insertion, -1 deletion
    bool reverse = false;  // the gene lies on the reverse strand
};

// Flank, gene (200 codons from a small codon set, so that its frame is easy
// to tell), flank; the indel 300 nt into the gene. With `reverse`, the whole
// genome is reverse-complemented.
SyntheticLocus MakeSyntheticLocus(unsigned seed, int direction, bool reverse);

// Word length 3 coding model counted on the intact gene by phase, uniform
// non-coding model of word length 2; log10 tables filled.
std::unique_ptr<MarkovMatrix> MakeSyntheticMatrix(const std::string& gene);

std::string ReverseComplement(const std::string& s);

#endif
