/*
 * Feeds each record of the candidate list through write_records. For each one it reads the label,
 * begin, end and strand, computes the start statistics, applies the tool's retain decision and
 * appends one row.
 */
#include "startTool.h"

#include <cstdlib>

#include "pelcorRecords.h"

namespace {

// Skips to the next token holding `marker`; false when there is none.
bool next_record(TextScanner& sc, const char* marker, std::string& label)
{
    // Tokens without the marker are consumed and dropped, so text between records is ignored;
    // `label` ends up holding the marker token.
    while (scan_token(sc, label)) {
        if (label.find(marker) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

int run_start_tool(const StartTool& tool, const StartInputs& in, const std::string& precdsPath)
{
    std::string label;
    return write_records(precdsPath, in.precds, [&](TextScanner& sc, std::string& out) {
        if (!next_record(sc, tool.marker, label)) return RECORD_END;
        long begin = 0;
        long end = 0;
        bool direct = false;
        if (scan_long(sc, begin) != SCAN_READ || scan_long(sc, end) != SCAN_READ ||
            !tool.readStrand(sc, direct)) {
            return RECORD_BAD;
        }
        // Candidates with end <= 0 or shorter than minLength are skipped but counted as read, so
        // they write no row and are not errors.
        if (end <= 0 || std::labs(end - begin + 1) < tool.minLength) return RECORD_READ;
        StartStatistics stats = start_statistics(in.curveByFrame, in.directStarts, in.reverseStarts,
                                                 direct, begin, end, tool.rule);
        // When the start is not retained, the row shows the candidate's own start, and both means
        // equal orfMean.
        if (!tool.retain(stats)) {
            stats.alternateStart = direct ? begin : end;
            stats.startMean = stats.orfMean;
        }
        tool.appendRow(out, label, begin, stats.alternateStart, end,
                       direct ? stats.orfMean : stats.startMean,
                       direct ? stats.startMean : stats.orfMean, stats.frame);
        return RECORD_READ;
    });
}
