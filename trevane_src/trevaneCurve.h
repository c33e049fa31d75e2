// Measures on a coding-probability curve: windowed means, the end of a coding
// stretch and walks to a position.
#ifndef TREVANE_CURVE_H
#define TREVANE_CURVE_H

#include "memoryAllocation.h"

// Windowed mean of the coding probability of frame index `frame` from row
// `nbElement`, over `fw` nucleotides forward (direct) or backward (reverse).
float computeMean(const PK& pk, int frame, int nbElement, int fw);

// Row where the coding stretch from row i stops: the first row, walking by
// `direction` (+1 or -1), whose probability is below ftgm / 3, or the end row
// of the curve in that direction.
int stretchStopRow(const PK& pk, int frame, int i, float ftgm, int direction);

// Position where the coding stretch that starts at row `i` ends: the position
// of stretchStopRow walking forward (Plus) or backward (Minus). The walk
// reaches the same positions through codingStretchEnd; these stay for the
// tests' literal walk and callers of the library.
int checkProbabilityCodagePlus(const PK& pk, int frame, int i, float ftgm);
int checkProbabilityCodageMinus(const PK& pk, int frame, int i, float ftgm);

// First row from `i` whose position is at least `end` (or the last row).
int walkOnTheChromosome(const PK& pk, int i, int end);
// First row down from `i` whose position is below `end`, or -1.
int walkOnTheChromosomeMinus(const PK& pk, int i, int end);

// ---- Remembered stretches (trevaneStretchMemo.cpp) ----

// The last coding stretch walked in a frame: from every row between `from`
// and `stop` the walk stops on row `stop`, so a later row inside it needs no
// new walk.
struct StretchMemo {
    int from = -1;
    int stop = -1;
};

// The position stretchStopRow reaches from row i, from `memo` when row i lies
// in the stretch it remembers (which it replaces otherwise). The
// trevane_plain benchmark build links a version that walks every time.
int codingStretchEnd(const PK& pk, int frame, int i, float ftgm, int direction, StretchMemo& memo);

#endif
