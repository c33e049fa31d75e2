// The frameshift call of a locus: a logistic model over what the locus
// models already measure. The locus score alone cannot tell a frameshift
// from two neighbouring genes when the up frame's stop lies a few codons
// after the site; the frame margins, the up stop's distance and a start
// codon just after the site add what the score leaves out.
#ifndef TREVANE_REFINE_CALL_RULE_H
#define TREVANE_REFINE_CALL_RULE_H

#include "locusModel.h"

// What the call reads of a locus.
struct CallFeatures {
    double score = 0.0;          // the locus score (log10 odds)
    double margin = 0.0;         // the smaller of the two parts' frame margins
    long toUpStop = 0;           // nt from the site to the up frame's stop codon
    bool startNearSite = false;  // the two-gene model's start lies 0 to 19 nt after the site
    double codonContrast = 0.0;  // how differently the two parts use codons
};

CallFeatures LocusCallFeatures(const FramePair& pair, const LocusVerdict& verdict);

// Natural-log odds that the locus is a frameshift rather than a gene pair.
double FrameshiftLogOdds(const CallFeatures& features);

// Sets verdict->call: frameshift when both parts are coding, the score
// reaches settings.frameshiftScore and the log odds reach settings.callOdds;
// neighbours when the score is below settings.neighboursScore; uncertain
// otherwise. Measures verdict->codonContrast of the loci that pass the
// gates before the log odds.
void DecideCall(const StrandText& strand, const FramePair& pair, const ModelSettings& settings,
                LocusVerdict* verdict);

// The whole judgement of a pair: the frameshift model, its alternatives and
// the call.
LocusVerdict EvaluatePair(const StrandText& strand, const CodingEvidence& evidence,
                          const CodingEvidence& opposite, const FramePair& pair,
                          const ModelSettings& settings);

#endif
