/*
 * Loads, in a fixed order, the genome size, the candidate text, the curve and the direct and
 * reverse start lists. Loading stops at the first failure after one message on stderr, and later
 * inputs are then not touched.
 */
#include "startInputs.h"

#include <cstdio>

#include "curveReader.h"
#include "inputFile.h"
#include "pelcorFiles.h"

namespace {

// Message for a start list that failed to load with load_start_table's `result`.
void report_start_list(const std::string& path, long result)
{
    // Any other nonzero result is a record number and goes to report_bad_record.
    if (result == kUnreadableStartList)
        std::fprintf(stderr, "Can't read start list \"%s\"\n", path.c_str());
    else
        report_bad_record(path, result);
}

// Loads the curve file; false after a message when it cannot be read or
// holds a bad row.
bool load_curve_input(const std::string& path, long genomeSize, CurveByFrame& curve)
{
    std::FILE* file = common::openInputFile(path.c_str());
    long bad = 0;
    bool read = false;
    if (file != nullptr) {
        bad = load_curve_file(file, genomeSize, curve);
        // A stream error during loading counts as unreadable, and so gets the same message as a
        // file that failed to open.
        read = std::ferror(file) == 0;
        std::fclose(file);
    }
    if (!read) {
        std::fprintf(stderr, "Can't find curve file \"%s\"\n", path.c_str());
        return false;
    }
    // A bad row is reported only once the file itself has been read without error.
    if (bad != 0) report_bad_record(path, bad);
    return bad == 0;
}

}  // namespace

bool load_start_inputs(const std::string& curvePath, const std::string& precdsPath,
                       const std::string& fastaPath, const std::string& directPath,
                       const std::string& reversePath, StartInputs& inputs)
{
    inputs.genomeSize = fasta_getsize(fastaPath);
    // A return of -1 from fasta_getsize means the genome could not be read.
    if (inputs.genomeSize == -1) {
        std::fprintf(stderr, "Can't read genome file \"%s\"\n", fastaPath.c_str());
        return false;
    }
    if (!read_file(precdsPath, inputs.precds)) {
        std::fprintf(stderr, "Can't find cds file \"%s\"\n", precdsPath.c_str());
        return false;
    }
    if (!load_curve_input(curvePath, inputs.genomeSize, inputs.curveByFrame)) return false;
    long bad = 0;
    // A nonzero result is either a bad record number or kUnreadableStartList, and both abort. The
    // reverse list is not loaded when the direct one fails.
    if ((bad = load_start_table(directPath, false, inputs.genomeSize, inputs.directStarts)) != 0) {
        report_start_list(directPath, bad);
        return false;
    }
    if ((bad = load_start_table(reversePath, true, inputs.genomeSize, inputs.reverseStarts)) != 0) {
        report_start_list(reversePath, bad);
        return false;
    }
    return true;
}
