// Strand texts and stop-codon indexes (see readingFrames.h).
#include "readingFrames.h"

#include <algorithm>
#include <cctype>

namespace {

char sComplement(char c)
{
    switch (c) {
    case 'A': return 'T';
    case 'C': return 'G';
    case 'G': return 'C';
    case 'T': return 'A';
    // After upper-casing, every letter other than A, C, G and T becomes N on the reverse strand.
    default: return 'N';
    }
}

bool sIsStop(const char* codon)
{
    return codon[0] == 'T' && ((codon[1] == 'A' && (codon[2] == 'A' || codon[2] == 'G')) ||
                               (codon[1] == 'G' && codon[2] == 'A'));
}

void sIndexStops(StrandText* strand)
{
    const long n = static_cast<long>(strand->text.size());
    // i is 0-based, so a stop at i is stored as reading position i + 1 in list i % 3, which is
    // frame g - 1. For example, i = 5 gives y = 6 in frame 3. Scanning i upward keeps each list
    // sorted for lower_bound.
    for (long i = 0; i + 3 <= n; ++i)
        if (sIsStop(strand->text.c_str() + i)) strand->stops[i % 3].push_back(i + 1);
}

}  // namespace

void BuildRecordStrands(const std::string& seq, RecordStrands* strands)
{
    strands->length = static_cast<long>(seq.size());
    StrandText& direct = strands->strand[0];
    StrandText& reverse = strands->strand[1];
    direct.reverse = false;
    direct.text.resize(seq.size());
    std::transform(seq.begin(), seq.end(), direct.text.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    reverse.reverse = true;
    reverse.text.assign(direct.text.rbegin(), direct.text.rend());
    for (char& c : reverse.text) c = sComplement(c);
    for (auto& s : strands->strand) {
        // The lists are cleared first, so an already filled RecordStrands can be rebuilt.
        for (auto& list : s.stops) list.clear();
        sIndexStops(&s);
    }
}

// Needs y ≥ 1: y = 1 and y = 4 give frame 1, y = 6 gives frame 3.
int ReadingFrameOf(long y) { return static_cast<int>((y - 1) % 3) + 1; }

long ReadingPosition(const StrandText& strand, long length, long x)
{
    return strand.reverse ? length + 1 - x : x;
}

bool OpenRegionAt(const StrandText& strand, int g, long y, OpenRegion* region)
{
    const std::vector<long>& stops = strand.stops[g - 1];
    // First base of the frame-g codon holding y (the frame's first codon when y lies before it).
    const long codon = std::max<long>(g, y - ((y - g) % 3 + 3) % 3);
    // Takes the first stop starting at or after that codon, so a y inside a stop codon lands on
    // that stop. For example, g = 2 and y = 10 give codon 8, and any frame-2 stop from 8 on
    // qualifies.
    const auto next = std::lower_bound(stops.begin(), stops.end(), codon);
    if (next == stops.end()) return false;
    region->frame = g;
    // end is the stop codon's last base.
    region->end = *next + 2;
    // The region begins 3 after the previous stop's first base, or at g when no stop precedes it.
    region->begin = next == stops.begin() ? g : *(next - 1) + 3;
    return true;
}

bool IsStartCodon(const StrandText& strand, long y)
{
    // A position whose codon would run past the strand's end is not a start.
    if (y < 1 || y + 2 > static_cast<long>(strand.text.size())) return false;
    const char* c = strand.text.c_str() + (y - 1);
    return c[1] == 'T' && c[2] == 'G' && (c[0] == 'A' || c[0] == 'G' || c[0] == 'T');
}
