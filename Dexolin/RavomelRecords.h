// Records of Dexolin: the genome and one CDS read from an input line.
// They live in their own namespace: trevane's records also have a CDS.
#ifndef DEXOLIN_RAVOMEL_RECORDS_H
#define DEXOLIN_RAVOMEL_RECORDS_H

#include "mappedFile.h"
#include "memoryAllocation.h"

#include <memory>
#include <string>
#include <vector>

namespace dexolin {

// Genome position p (1-based) is sequence[p - 1]; or, when the genome file
// is read in place (`file` set, `sequence` empty), the letter at p - 1 of
// the lines of `lineWidth` letters that begin at `firstLetter`, each line
// followed by one line feed.
struct GENOME {
    std::string sequence;
    int length = 0;
    std::unique_ptr<const common::MappedFile> file;
    const char* firstLetter = nullptr;
    long lineWidth = 0;
};

// One segment, 1-based inclusive coordinates.
struct POSITION {
    int begin = 0;
    int end = 0;
};

// strand > 0: direct strand; 0 or less: reverse strand.
struct CDS {
    std::string label;
    int strand = 0;
    int nbCds = 0;
    std::vector<POSITION> pos;
};

}  // namespace dexolin

#endif
