// The loci of one genome record: trevane's loci and the candidate pairs
// whose two parts both show coding evidence, each with its site, direction,
// score and call.
#ifndef TREVANE_REFINE_REFINE_RECORD_H
#define TREVANE_REFINE_REFINE_RECORD_H

#include <string>
#include <vector>

#include "codingScan.h"
#include "locusFiles.h"
#include "locusModel.h"
#include "locusReport.h"
#include "readingFrames.h"

struct RecordInput {
    std::string record;
    const RecordStrands* strands = nullptr;
    const CodingScan* scan = nullptr;
    std::vector<Part> candidates;
    std::vector<TrevaneLocus> loci;  // of this record
};

struct RecordCounts {
    size_t pairs = 0;        // distinct candidate pairs examined
    size_t codingPairs = 0;  // of which both parts code
    size_t lociMatched = 0;  // trevane loci that stand for a pair
};

// One row per locus: a trevane locus and the candidate pair it stands for
// make one row (trevane's columns kept). Rows are not sorted.
std::vector<ReportRow> RefineRecord(const RecordInput& input, const ModelSettings& settings,
                                    RecordCounts* counts);

#endif
