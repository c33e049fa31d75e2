// Loading of the coding-probability curve file, block by block.
#ifndef PELCOR_CURVE_READER_H
#define PELCOR_CURVE_READER_H

#include <cstddef>
#include <cstdio>
#include <string>

#include "pelcorCurve.h"

// Reads the curve rows "%ld\t%f\t%f\t%f\t%f\t%f\t%f\t%f\n" (position, six
// frame values, one ignored value) until a row yields no field at all; each
// row holds its position and the 11 before it, overwriting earlier rows.
// The text may come in blocks cut anywhere: a row is read once the text
// after it shows that it is whole (a number may go on in the next block, and
// the fields of a row may stand on several lines), so the result is the one
// of the whole text read at once.
class CurveReader {
public:
    // Starts an empty curve of genomeSize + 1 positions in `curve`;
    // `textSize`, the length of the whole text if known, reserves room.
    CurveReader(long genomeSize, CurveByFrame& curve, long textSize);
    // Takes the next block of text, `last` for the final one (which may be
    // empty). False once the loading is over: see result().
    bool feed(const char* text, std::size_t size, bool last);
    // 0, or the number (from 1) of the first row whose position or frame
    // values are missing or unreadable; nothing is stored from that row.
    long result() const { return badRow_; }

private:
    bool readRows(std::size_t complete, bool last);

    CurveByFrame& curve_;
    std::string pending_;   // text not read yet
    std::string complete_;  // the part of it that ends with white space
    std::size_t waitFor_ = 0;
    long row_ = 1;
    long badRow_ = 0;
};

// The whole text at once; returns CurveReader's result.
long load_curve(const std::string& text, long genomeSize, CurveByFrame& curveByFrame);

// The open file `file`, read to its end (after the last row too, so that a
// read error anywhere is left on the stream: std::ferror); returns
// CurveReader's result.
long load_curve_file(std::FILE* file, long genomeSize, CurveByFrame& curveByFrame);

#endif
