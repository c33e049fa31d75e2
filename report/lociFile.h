// The loci of a run, read from its frameshifts.tsv (a header line, then one
// tab-separated row of 18 columns per locus).
#ifndef REPORT_LOCI_FILE_H
#define REPORT_LOCI_FILE_H

#include <string>
#include <vector>

// One of the two parts of a locus' gene, in record coordinates.
struct LocusPart {
    bool present = false;  // false for the `NULL 0 0 0` of a locus with one part
    std::string label;
    long begin = 0;
    long end = 0;
    int frame = 0;  // +1, +2, +3, -1, -2, -3
};

struct Locus {
    std::vector<std::string> fields;  // the row as written, for the table
    std::string record;
    std::string strand;
    long start = 0;
    long end = 0;
    std::string kind;
    std::string strength;
    LocusPart up;
    LocusPart down;
    long site = 0;          // 0 when the locus holds no pair of frames
    std::string direction;  // "+1" or "-1" ("0" without a site)
    double score = 0;
    std::string call;  // frameshift, uncertain, neighbours
};

// The column names, in the order of the file.
const std::vector<std::string>& LociColumns();

// Reads every row, in the order of the file. False with a message in *error
// when the file cannot be read, its header is not the expected one, or a row
// has the wrong number of columns or a malformed number.
bool ReadLoci(const std::string& path, std::vector<Locus>* loci, std::string* error);

// One row (without its line end) into *locus; false with a message naming
// the faulty column otherwise.
bool ParseLocusRow(const std::string& line, Locus* locus, std::string* error);

#endif
