// The input lists of trevane_refine: candidate open frames and trevane's loci.
#ifndef TREVANE_REFINE_LOCUS_FILES_H
#define TREVANE_REFINE_LOCUS_FILES_H

#include <string>
#include <vector>

// A CDS or open frame in direct coordinates: begin <= end, stop codon
// included, frame +1..+3 or -1..-3; a missing part is "NULL 0 0 0".
struct Part {
    std::string label = "NULL";
    long begin = 0;
    long end = 0;
    int frame = 0;
    bool missing() const { return frame == 0; }
};

// One locus of trevane's report as the pipeline lists it.
struct TrevaneLocus {
    std::string record;
    char strand = '+';
    long start = 0;
    long end = 0;
    std::string kind;
    std::string strength;
    Part up;
    Part down;
};

// The columns of a loci file, in order.
extern const char* const kLocusColumns[];
extern const int kLocusColumnCount;

// Candidate lines "label begin end frame" (the candidate lists' layout).
// False with a message naming the file and line on a malformed line.
bool ReadCandidates(const std::string& path, std::vector<Part>* candidates, std::string* error);

// A loci file: one locus per line, tab-separated, the columns of
// kLocusColumns (extra columns after them are allowed); an optional first
// line of column names, which must begin with kLocusColumns.
bool ReadTrevaneLoci(const std::string& path, std::vector<TrevaneLocus>* loci, std::string* error);

#endif
