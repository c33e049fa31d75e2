// Records of Dexolin: the genome and one CDS read from an input line.
// They live in their own namespace: trevane's records also have a CDS.
#ifndef DEXOLIN_RAVOMEL_RECORDS_H
#define DEXOLIN_RAVOMEL_RECORDS_H

#include "memoryAllocation.h"

#include <string>
#include <vector>

namespace dexolin {

// Genome position p (1-based) is sequence[p - 1].
struct GENOME {
    std::string sequence;
    int length = 0;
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
