// Rows of the coding curve of a genome record: at every sampled position, a
// value per genome frame and a non-coding value.
//
// A frame's value is its posterior against the non-coding model alone (not
// against the other frames), so two frames of one strand can both be high
// where a gene changes frame. Each frame value is then the largest over the
// rows within `spread` rows on either side, so that the signal of each frame
// reaches past a frame change, where windows straddling it score low in both.
#ifndef TAMSIL_CURVE_ROWS_H
#define TAMSIL_CURVE_ROWS_H

#include <vector>

#include "codingScan.h"

struct CurveSettings {
    int window = 96;     // window length in nucleotides
    int step = 12;       // distance between rows
    double prior = 0.5;  // prior probability of coding in a frame against non-coding
};

struct CurveRow {
    int position;     // window start + window / 2
    float frame[6];   // +1 +2 +3 -1 -2 -3
    float nonCoding;  // the seven-way posterior of the non-coding model
};

// Rows for every window wholly inside the record, from position window/2 + 1
// every `step` nucleotides; none when the record is shorter than the window.
// The frame values are those of each window alone (see SpreadFrameMaxima).
std::vector<CurveRow> ComputeCurveRows(const CodingScan& scan, const CurveSettings& settings);

// The row values before the running maximum: one window scored alone.
CurveRow WindowRow(const CodingScan& scan, int from, int to, double prior);

// Replaces each frame value by the largest value of that frame within
// `spread` rows on either side (a sliding maximum, linear in the rows).
void SpreadFrameMaxima(std::vector<CurveRow>* rows, int spread);

#endif
