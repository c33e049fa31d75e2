// pelcor_stat: mean coding probability of each candidate of a precds list
// (strand-letter layout, stop codons included) and, with fixed thresholds,
// an alternative start taken from the start lists liste_start and liste_start_.
#include <cstdio>
#include <string>

#include "pelcorFormats.h"
#include "startTool.h"

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("Usage pelcor_stat <curve_file> <precds_file> <fasta_file>\n", stderr);
        return 1;
    }
    const std::string precdsPath = argv[2];
    StartInputs in;
    if (!load_start_inputs(argv[1], precdsPath, argv[3], "liste_start", "liste_start_", in))
        return 1;

    StartTool tool;
    tool.marker = ">";
    tool.readStrand = [](TextScanner& sc, bool& direct) {
        char strand = 0;
        if (!scan_char_after_space(sc, strand)) return false;
        direct = strand == 'D';
        return true;
    };
    tool.minLength = 0;
    tool.rule = fixed_rule();
    tool.retain = retain_fixed;
    tool.appendRow = append_stat_row;
    return run_start_tool(tool, in, precdsPath);
}
