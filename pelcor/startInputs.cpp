#include "startInputs.h"

#include <cstdio>

#include "pelcorFiles.h"

namespace {

// Message for a start list that failed to load with load_start_table's `result`.
void report_start_list(const std::string& path, long result)
{
    if (result == kUnreadableStartList)
        std::fprintf(stderr, "Can't read start list \"%s\"\n", path.c_str());
    else
        report_bad_record(path, result);
}

}  // namespace

bool load_start_inputs(const std::string& curvePath, const std::string& precdsPath,
                       const std::string& fastaPath, const std::string& directPath,
                       const std::string& reversePath, StartInputs& inputs)
{
    inputs.genomeSize = fasta_getsize(fastaPath);
    if (inputs.genomeSize == -1) {
        std::fprintf(stderr, "Can't read genome file \"%s\"\n", fastaPath.c_str());
        return false;
    }
    if (!read_file(precdsPath, inputs.precds)) {
        std::fprintf(stderr, "Can't find cds file \"%s\"\n", precdsPath.c_str());
        return false;
    }
    std::string curveText;
    if (!read_file(curvePath, curveText)) {
        std::fprintf(stderr, "Can't find curve file \"%s\"\n", curvePath.c_str());
        return false;
    }
    if (long bad = load_curve(curveText, inputs.genomeSize, inputs.curveByFrame)) {
        report_bad_record(curvePath, bad);
        return false;
    }
    if (long bad = load_start_table(directPath, false, inputs.genomeSize, inputs.directStarts)) {
        report_start_list(directPath, bad);
        return false;
    }
    if (long bad = load_start_table(reversePath, true, inputs.genomeSize, inputs.reverseStarts)) {
        report_start_list(reversePath, bad);
        return false;
    }
    return true;
}
