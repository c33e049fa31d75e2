// Word counts of a tamsil_score Markov matrix from training sequences.
#ifndef TAMSIL_TRAIN_WORDCOUNTS_H
#define TAMSIL_TRAIN_WORDCOUNTS_H

#include "matrix.h"

// Sets the version and word lengths (1 to 8) and clears every count.
void ClearMatrix(MarkovMatrix* mat, int codingLen, int nonCodingLen);

// Counts the coding words of one coding sequence read 5'->3' from its first
// codon: the word starting at position i (0-based) goes to the phase table
// of its first letter's codon position, occurences[i % 3]. Words holding a
// letter other than A, C, G, T (any case) are skipped. Returns the words counted.
long CountCodingWords(MarkovMatrix* mat, const char* seq, long length);

// Counts every non-coding word of the sequence as read (same letter rule).
long CountNonCodingWords(MarkovMatrix* mat, const char* seq, long length);

#endif
