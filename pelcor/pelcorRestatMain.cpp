// pelcor_restat: mean coding probability of each candidate of a seq list
// (stop codons removed) and an alternative start chosen with the thresholds
// given on the command line; candidates shorter than L_SUR are not written.
#include <cstdio>
#include <string>

#include "pelcorFormats.h"
#include "startTool.h"

int main(int argc, char** argv)
{
    if (argc != 11 && argc != 9) {
        // The usage names pelcor_stat, as it always has (see docs/compatibility.md).
        std::fputs("Usage pelcor_stat <curve_file> <precds_file> <fasta_file> <liste_start> "
                   "<liste_start_> PROBA_REAJUST PROBA_REAJUST_diff SURE L_PRO L_SUR\n",
                   stderr);
        return 1;
    }
    const std::string precdsPath = argv[2];
    const bool withStartLists = argc == 11;
    StartInputs in;
    if (!load_start_inputs(argv[1], precdsPath, argv[3], withStartLists ? argv[4] : "",
                           withStartLists ? argv[5] : "", in)) {
        return 1;
    }
    const int firstParam = withStartLists ? 6 : 4;
    ReadjustParams params;
    parse_float_argument(argv[firstParam], params.PROBA_REAJUST);
    parse_float_argument(argv[firstParam + 1], params.PROBA_REAJUST_diff);
    parse_float_argument(argv[firstParam + 2], params.SURE);
    parse_int_argument(argv[firstParam + 3], params.L_PRO);
    parse_int_argument(argv[firstParam + 4], params.L_SUR);

    StartTool tool;
    tool.marker = ">seq";
    tool.readStrand = [](TextScanner& sc, bool& direct) {
        int frame = 0;
        if (scan_int(sc, frame) != SCAN_READ) return false;
        direct = frame > 0;
        return true;
    };
    tool.minLength = params.L_SUR;
    tool.rule = readjusted_rule(params);
    tool.retain = [&params](const StartStatistics& stats) {
        return retain_readjusted(stats, params);
    };
    tool.appendRow = [](std::string& out, const std::string& /*label: not written*/, long begin,
                        long alternateStart, long end, float firstMean, float secondMean,
                        int frame) {
        append_restat_row(out, begin, alternateStart, end, firstMean, secondMean, frame);
    };
    return run_start_tool(tool, in, precdsPath);
}
