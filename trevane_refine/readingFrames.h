// A genome record read along either strand, with its stop codons indexed.
//
// Reading coordinates y = 1 .. n run along a strand's own 5'->3' direction:
// y = x on the direct strand, y = n + 1 - x on the reverse strand (x the
// 1-based direct coordinate). Reading frame g (1 to 3) holds the codons that
// start at y with (y - 1) mod 3 = g - 1; this is the candidate lists' frame
// |f| on both strands (f = g direct, f = -g reverse).
#ifndef TREVANE_REFINE_READING_FRAMES_H
#define TREVANE_REFINE_READING_FRAMES_H

#include <string>
#include <vector>

struct StrandText {
    bool reverse = false;
    std::string text;            // the strand's letters in reading order, upper case
    std::vector<long> stops[3];  // first bases of the stop codons of frame g at [g - 1], sorted
};

struct RecordStrands {
    long length = 0;
    StrandText strand[2];  // [0] direct, [1] reverse
};

// An open frame in reading coordinates: the first codon after the previous
// in-frame stop (or the frame's first codon at the record's edge) through
// the last base of its stop codon.
struct OpenRegion {
    int frame = 0;  // g, 1 to 3
    long begin = 0;
    long end = 0;
};

void BuildRecordStrands(const std::string& seq, RecordStrands* strands);

// Reading frame (1 to 3) of a codon starting at y.
int ReadingFrameOf(long y);

// Reading coordinate of direct coordinate x (and back: the map is its own inverse).
long ReadingPosition(const StrandText& strand, long length, long x);

// The open frame of frame g whose codons or stop codon hold position y.
// False when that frame runs to the record's end without a stop.
bool OpenRegionAt(const StrandText& strand, int g, long y, OpenRegion* region);

// True when the codon starting at reading position y is ATG, GTG or TTG.
bool IsStartCodon(const StrandText& strand, long y);

#endif
