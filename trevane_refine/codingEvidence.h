// log10 odds of coding in a reading frame against the non-coding model,
// summed over letters of a strand, from the prefix sums of a coding scan.
//
// Each letter is scored by the Markov term that predicts it from the letters
// before it on the direct strand, so a range's odds are two differences of
// prefix sums whatever its length.
#ifndef TREVANE_REFINE_CODING_EVIDENCE_H
#define TREVANE_REFINE_CODING_EVIDENCE_H

#include <vector>

#include "codingScan.h"

class CodingEvidence {
public:
    // `reverse`: the reverse strand, read in reading coordinates.
    CodingEvidence(const CodingScan& scan, bool reverse) : scan_(scan), reverse_(reverse) {}

    // Odds of coding in reading frame g (1 to 3) over the reading positions
    // from..to (inclusive); 0 for an empty range.
    double Sum(int g, long from, long to) const;

    // The same for one letter.
    double At(int g, long y) const { return Sum(g, y, y); }

    // At(g, y) for y = from .. to, in that order, into *odds (replaced); read
    // straight from the prefix sums, for long ranges.
    void Letters(int g, long from, long to, std::vector<double>* odds) const;

    long length() const { return scan_.length; }

private:
    const CodingScan& scan_;
    bool reverse_;
};

#endif
