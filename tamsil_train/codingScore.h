// A trained matrix turned into tamsil_score's model, and sequences scored
// with it the way tamsil_score scores one sequence.
#ifndef TAMSIL_TRAIN_CODINGSCORE_H
#define TAMSIL_TRAIN_CODINGSCORE_H

#include <string>

#include "matrix.h"

// Loads `counts` into `model` as tamsil_score loads a matrix file (through
// WriteMatrix and ReadMatrix: reverse-strand counts derived, zero counts
// raised to 1) and fills its log tables. False after setting `error`.
bool LoadScoringModel(const MarkovMatrix* counts, MarkovMatrix* model, std::string* error);

// tamsil_score's P[frame1] (its first column) for the sequence read 5'->3'
// (upper case, its stop codon left out), with the prior coding probability.
double FrameOnePosterior(const char* seq, long length, const MarkovMatrix* model, double prior);

#endif
