// The gene a frameshift call stands for: the up part from its start codon to
// the letter before the site, the down part from the site to its stop codon,
// and its protein with the reading frame repaired at the site.
#ifndef TREVANE_REFINE_FRAMESHIFT_GENE_H
#define TREVANE_REFINE_FRAMESHIFT_GENE_H

#include <string>

#include "codingEvidence.h"
#include "locusModel.h"
#include "readingFrames.h"

struct FrameshiftGene {
    long upStart = 0;  // reading coordinates
    long site = 0;
    long downEnd = 0;   // last base of the down part's stop codon
    int downPhase = 0;  // letters of the down part before its first whole codon
    int direction = 0;
};

// The up part starts at the start codon of its frame, before the site, where
// its coding odds up to the site are best (counting the start's odds with
// `signalWeight`); at the open frame's first codon when there is none.
FrameshiftGene MakeFrameshiftGene(const StrandText& strand, const CodingEvidence& evidence,
                                  const FramePair& pair, const LocusVerdict& verdict,
                                  double signalWeight);

// Translation (genetic code 11) from the up part's start to the down part's
// stop, the site's letter removed (direction +1) or an N inserted before it
// (direction -1); the first codon reads M when it is a start codon, the
// final stop is left out, a codon holding another letter than ACGT is X.
std::string RepairedProtein(const StrandText& strand, const FrameshiftGene& gene);

// One codon of code 11 ('*' for a stop, 'X' when a letter is not ACGT).
char TranslateCodon(const char* codon);

#endif
