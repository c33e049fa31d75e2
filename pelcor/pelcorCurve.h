// Coding-probability curve held per frame and per genome position.
#ifndef PELCOR_CURVE_H
#define PELCOR_CURVE_H

#include <array>
#include <cstdint>
#include <vector>

// The curve over the genome positions 0..genomeSize, six values a position
// for the frames +1, +2, +3, -1, -2, -3. A row of the curve file holds the
// values of 12 positions, so the rows are kept once and each position names
// its row: 4 bytes a position instead of 24 for six arrays of values.
// Positions no curve row covers name row 0, whose values are all 0. (A 2^32nd
// row cannot be reached: the rows before it would take 96 GB.)
struct CurveByFrame {
    using Values = std::array<float, 6>;
    long genomeSize = 0;
    std::vector<Values> rows;          // rows[0]: all 0
    std::vector<std::uint32_t> rowAt;  // genomeSize + 1 places
};

constexpr int CURVE_BLOCK = 12;       // a row fills its position and the 11 before it
constexpr long CURVE_FIRST_ROW = 49;  // such a row also fills positions 0 to 48

// Array of a frame (+1..+3, -1..-3), -1 for any other value.
int curve_index(int frame);

// Value of the curve of `frame` at `position`; 0 outside 0..genomeSize and
// for a frame that has no curve. Kept for callers of the library and the
// tests; the tools read the rows directly.
float curve_value(const CurveByFrame& curveByFrame, int frame, long position);

// Walk over the positions of one frame in reading order, from `first` to
// `last` (ascending, or descending when `descending`), summing the values in
// single precision in that order, and noting the first position whose value
// is at least `trigger` and which lies at or beyond `triggerLimit` in reading
// direction (p >= limit ascending, p <= limit descending).
struct CurveWalk {
    float sum;
    bool triggered;
    long triggerPosition;
};
CurveWalk walk_curve(const CurveByFrame& curveByFrame, int frame, long first, long last,
                     bool descending, bool useTrigger, float trigger, long triggerLimit);

// Single-precision sum of the values from `first` up to `last`, ascending.
float sum_curve(const CurveByFrame& curveByFrame, int frame, long first, long last);

// sum / count in single precision; 0 when count is 0 (a reversed range
// divides by its negative count, as the formula does).
float mean_of(float sum, long count);

#endif
