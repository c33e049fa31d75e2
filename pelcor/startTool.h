// The run shared by pelcor_stat and pelcor_restat: every candidate of the
// list gets its start statistics; a candidate whose alternative start is not
// retained keeps its own start and mean; the row orders the two means by
// strand (the candidate's first on the direct strand, second on the reverse).
#ifndef PELCOR_START_TOOL_H
#define PELCOR_START_TOOL_H

#include <functional>
#include <string>

#include "pelcorScan.h"
#include "startInputs.h"
#include "startStatistics.h"

// What differs between the two tools.
struct StartTool {
    // A record begins with a token holding this text; other tokens are skipped.
    const char* marker;
    // Reads the strand field after begin and end; false when it is bad.
    std::function<bool(TextScanner& sc, bool& direct)> readStrand;
    // Candidates shorter than this (|end - begin + 1|) are not written.
    long minLength;
    StartRule rule;
    std::function<bool(const StartStatistics&)> retain;
    // Appends the row of one candidate.
    std::function<void(std::string& out, const std::string& label, long begin, long alternateStart,
                       long end, float firstMean, float secondMean, int frame)>
        appendRow;
};

// Writes the rows of every candidate of `in.precds` (the file precdsPath);
// returns the exit status.
int run_start_tool(const StartTool& tool, const StartInputs& in, const std::string& precdsPath);

#endif
