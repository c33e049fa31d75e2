// Stop and start codons of the six frames in a stretch of a record, for the
// ticks of a locus panel. Frames follow the candidate lists' rule (orfScan.h):
// a direct codon at p..p+2 is in frame DirectFrame(p), a reverse one (read on
// the other strand, first base p+2) in ReverseFrame(p + 2, record length).
#ifndef REPORT_CODON_TICKS_H
#define REPORT_CODON_TICKS_H

#include <string>
#include <vector>

// Lane of a frame in the panels, top to bottom: +1 +2 +3 -1 -2 -3 -> 0..5.
int FrameLane(int frame);

struct CodonTicks {
    // The lowest coordinate (1-based) of each codon, per lane, increasing.
    std::vector<long> stops[6];
    std::vector<long> starts[6];
};

// The codons lying wholly within [from, to] (1-based, clipped to the record)
// of `seq` (upper case; a codon with another letter than ACGT is neither).
// Stops: TAA TAG TGA; starts: ATG GTG TTG (the candidate lists' defaults).
CodonTicks FindCodonTicks(const std::string& seq, long from, long to);

#endif
