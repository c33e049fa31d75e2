// Markov log-likelihoods of every window of a genome record in its six genome
// frames and under the non-coding model, from prefix sums.
//
// Hypotheses are indexed 0 to 5 for the genome frames +1, +2, +3, -1, -2, -3
// and 6 for the non-coding model. Genome frames follow the candidate lists'
// rule: a direct gene beginning at b is in frame ((b - 1) mod 3) + 1; a
// reverse gene whose first base (its highest coordinate) is e, in a record of
// n residues, is in frame -((n - e) mod 3) - 1.
//
// The likelihood of a window is the one tamsil_score's ProbaMarkov gives the
// window's text scored alone (prefix term included), in the phase that the
// genome frame imposes on the window; only the order of the additions
// differs, so the values agree up to rounding.
#ifndef TAMSIL_CODING_SCAN_H
#define TAMSIL_CODING_SCAN_H

#include <string>
#include <vector>

#include "matrix.h"

const int kScanHypotheses = 7;
const int kNonCodingHypothesis = 6;

struct CodingScan {
    const MarkovMatrix* mat = nullptr;  // the model, with ProbaCond applied
    const char* seq = nullptr;          // upper-case residues, NUL-terminated
    int length = 0;                     // residues in seq
    int wordLen = 1;                    // the longer word length of the model
    // prefix[h][x]: sum of the word terms of hypothesis h over the words that
    // start at the 0-based positions below x (x = 0 .. words).
    std::vector<double> prefix[kScanHypotheses];
};

// Builds the scan of a record. `seq` must stay alive and unchanged while the
// scan is used; letters other than A, C, G, T count as A, as in tamsil_score.
void BuildCodingScan(const MarkovMatrix* mat, const char* seq, int length, CodingScan* scan);

// Internal phase of ProbaMarkov that hypothesis h (0 to 5) takes for a window
// starting at the 1-based position `from`; the slot of L is h < 3 ? phase :
// 3 + phase.
int ScanPhase(int h, int from, int length);

// log10 likelihoods of the window from..to (1-based, inclusive, within the
// record) for the seven hypotheses.
void WindowLikelihoods(const CodingScan& scan, int from, int to, double L[kScanHypotheses]);

// Sum of the word terms of hypothesis h over the words starting at 1-based
// positions from..to (no prefix term); 0 for an empty range. The building
// block of per-position scans: the term of the word at x scores the letter
// x + wordLen - 1 given the letters before it.
double WordTermSum(const CodingScan& scan, int h, int from, int to);

#endif
