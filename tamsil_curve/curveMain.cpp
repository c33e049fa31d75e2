// tamsil_curve: the coding curve of a genome record with a tamsil_score
// Markov matrix, in the curve layout that trevane and the pelcor tools read.
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "curveRows.h"
#include "genomeRecords.h"
#include "integerText.h"
#include "matrixFile.h"
#include "wholeFile.h"

namespace {

const char kProgram[] = "tamsil_curve";

// The command line after parsing: curve settings, one spread per requested curve and the output
// files that match those spreads.
struct Options {
    int ascii = 0;
    std::string matrixName = "Matrix";
    std::string record;
    CurveSettings curve;
    // Replaced, not appended to, by -x, so only the last -x counts.
    std::vector<int> spreads{3};       // one curve per spread
    std::vector<std::string> outputs;  // their files; none: standard output
    // Points into argv and stays valid for the whole run.
    const char* genome = nullptr;
};

void sUsage(FILE* out)
{
    std::fprintf(
        out,
        "usage: tamsil_curve [-a] [-m matrix] [-p percent] [-w window] [-s step] [-x rows[,rows...]]\n"
        "                    [-o file[,file...]] [-r record] genome.fasta\n");
}

void sHelp()
{
    sUsage(stdout);
    std::printf("Writes the coding curve of a genome record on standard output: one row every\n"
                "step nucleotides, tab-separated: position, the coding probability in frames\n"
                "+1 +2 +3 -1 -2 -3, the non-coding probability.\n"
                "\n"
                "  -a          read the matrix in its text form (default: binary)\n"
                "  -m matrix   Markov matrix file, looked up in $TAMSIL_MATDIR (default: Matrix)\n"
                "  -p percent  prior probability of coding, 1 to 99 (default: 50)\n"
                "  -w window   window length in nucleotides, at least 6 (default: 96)\n"
                "  -s step     nucleotides between rows, at least 1 (default: 12)\n"
                "  -x rows     each frame value is its largest over this many rows on either\n"
                "              side, so it reaches past a frame change (default: 3; 0: none);\n"
                "              several comma-separated values make as many curves\n"
                "  -o files    write the curves to these files, one per -x value, comma-\n"
                "              separated (default: the one curve on standard output); each\n"
                "              file is complete or not written at all\n"
                "  -r record   the record to use (its id: first word of the header line);\n"
                "              required when the file holds several records\n"
                "  -h          this help\n"
                "\n"
                "A row's position is its window's start plus half the window. Frames are\n"
                "genome frames: a direct gene starting at b is in frame ((b-1) mod 3)+1, a\n"
                "reverse gene whose start codon begins at e in a record of n nt in frame\n"
                "-((n-e) mod 3)-1.\n"
                "Exit status: 0 success, 1 command line, 2 genome or output, 3 matrix.\n");
}

// Exits at once with that status. The statuses are 1 for the command line, 2 for the genome or
// output, and 3 for the matrix.
[[noreturn]] void sFail(int status, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    std::exit(status);
}

// Accepts only a whole number within lo..hi inclusive. Every caller's bounds are at most 1000000,
// so the narrowing to int keeps the value.
int sIntArg(const char* text, char option, long lo, long hi)
{
    long v = 0;
    if (!common::readWholeLong(text, lo, hi, v)) {
        sUsage(stderr);
        sFail(1, std::string("invalid value of -") + option + ": " + text);
    }
    return static_cast<int>(v);
}

// Splits at commas and keeps empty items: "a,,b" gives three items and "" gives one empty item.
std::vector<std::string> sSplit(const char* text)
{
    std::vector<std::string> items;
    std::string item;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            items.push_back(item);
            item.clear();
            if (*p == '\0') break;
        } else {
            item += *p;
        }
    }
    return items;
}

std::vector<int> sSpreads(const char* text)
{
    std::vector<int> spreads;
    for (const std::string& item : sSplit(text))
        spreads.push_back(sIntArg(item.c_str(), 'x', 0, 1000));
    return spreads;
}

Options sParse(int argc, char** argv)
{
    Options o;
    int c;
    while ((c = getopt(argc, argv, "ahm:o:p:w:s:x:r:")) != -1) {
        switch (c) {
        case 'a': o.ascii = 1; break;
        case 'h': sHelp(); std::exit(0);
        case 'm': o.matrixName = optarg; break;
        // Converts the percent to a probability, so -p 30 gives a prior of 0.3.
        case 'p': o.curve.prior = sIntArg(optarg, 'p', 1, 99) / 100.0; break;
        case 'w': o.curve.window = sIntArg(optarg, 'w', 6, 1000000); break;
        case 's': o.curve.step = sIntArg(optarg, 's', 1, 1000000); break;
        case 'x': o.spreads = sSpreads(optarg); break;
        case 'o': o.outputs = sSplit(optarg); break;
        case 'r': o.record = optarg; break;
        default: sUsage(stderr); std::exit(1);
        }
    }
    if (argc - optind != 1) {
        sUsage(stderr);
        sFail(1, "one genome FASTA file expected");
    }
    o.genome = argv[optind];
    // Without -o exactly one spread is allowed; with -o the counts must match, e.g. -x 0,3 -o
    // a.txt,b.txt.
    if (o.outputs.empty() ? o.spreads.size() != 1 : o.outputs.size() != o.spreads.size()) {
        sUsage(stderr);
        sFail(1, "give one output file (-o) per -x value, or one -x value for standard output");
    }
    return o;
}

// With no -r, a file of one record gives that record; any other count is a command-line failure.
const GenomeRecord& sChooseRecord(const std::vector<GenomeRecord>& records, const Options& o)
{
    if (o.record.empty()) {
        if (records.size() > 1)
            sFail(1, std::string(o.genome) + " holds several records: choose one with -r");
        return records.front();
    }
    const GenomeRecord* r = FindGenomeRecord(records, o.record);
    if (!r) sFail(2, "no record " + o.record + " in " + o.genome);
    return *r;
}

// Fixed four decimals of a value in 0 .. 1, written without printf.
char* sPutValue(char* out, float v)
{
    // Rounds to four decimals: 0.12345 becomes 1235 and prints as "0.1235", and 1.0 prints as
    // "1.0000". Rounding below zero is clamped to 0.
    long scaled = std::lround(static_cast<double>(v) * 10000.0);
    if (scaled < 0) scaled = 0;
    *out++ = static_cast<char>('0' + scaled / 10000);
    *out++ = '.';
    // Emits the thousands, hundreds, tens and units digits of the scaled value.
    for (long div = 1000; div >= 1; div /= 10)
        *out++ = static_cast<char>('0' + (scaled / div) % 10);
    return out;
}

// Writes the rows; false on a write error.
bool sWriteRows(const std::vector<CurveRow>& rows, FILE* out)
{
    std::string buffer;
    // Flushing once the buffer passes 1 MiB minus 256 bytes, with each line under 128 bytes, keeps
    // the buffer within its reserved size.
    buffer.reserve(1 << 20);
    char line[128];
    for (const CurveRow& row : rows) {
        char* p = line + std::snprintf(line, sizeof line, "%d", row.position);
        for (float v : row.frame) {
            *p++ = '\t';
            p = sPutValue(p, v);
        }
        *p++ = '\t';
        p = sPutValue(p, row.nonCoding);
        *p++ = '\n';
        buffer.append(line, static_cast<size_t>(p - line));
        if (buffer.size() > (1u << 20) - 256) {
            std::fwrite(buffer.data(), 1, buffer.size(), out);
            buffer.clear();
        }
    }
    std::fwrite(buffer.data(), 1, buffer.size(), out);
    // The fwrite results are not checked one by one; the final flush and the stream's error flag
    // report any failed write.
    return std::fflush(out) == 0 && !std::ferror(out);
}

// Writes a curve into `path` whole.
void sWriteFile(const std::vector<CurveRow>& rows, const std::string& path)
{
    std::string error;
    // A false return from sWriteRows makes writeFileWhole fail, which ends the program with status
    // 2.
    if (!common::writeFileWhole(
            path, [&rows](std::FILE* out) { return sWriteRows(rows, out); }, &error))
        sFail(2, error);
}

}  // namespace

int main(int argc, char** argv)
{
    const Options o = sParse(argc, argv);
    std::string error;
    std::unique_ptr<MarkovMatrix> mat = LoadMatrixFile(o.matrixName, o.ascii, &error);
    // The matrix is loaded before the genome, so a bad matrix reports status 3 even when the
    // genome is also bad.
    if (!mat) sFail(3, error);
    std::vector<GenomeRecord> records;
    if (!LoadGenomeRecords(o.genome, &records, &error)) sFail(2, error);
    const GenomeRecord& record = sChooseRecord(records, o);
    // A record shorter than the window would give no rows, so it is rejected here instead.
    if (static_cast<long>(record.seq.size()) < o.curve.window)
        sFail(2, "record " + record.id + " is shorter than the window");
    CodingScan scan;
    // The scan keeps a pointer to this record's residues; the records vector outlives every use of
    // the scan.
    BuildCodingScan(mat.get(), record.seq.c_str(), static_cast<int>(record.seq.size()), &scan);
    const std::vector<CurveRow> windows = ComputeCurveRows(scan, o.curve);
    for (size_t i = 0; i < o.spreads.size(); ++i) {
        // SpreadFrameMaxima works in place, so each spread gets its own copy of the rows computed
        // once above.
        std::vector<CurveRow> rows = windows;
        SpreadFrameMaxima(&rows, o.spreads[i]);
        if (o.outputs.empty()) {
            if (!sWriteRows(rows, stdout)) sFail(2, "cannot write the curve on standard output");
        } else {
            sWriteFile(rows, o.outputs[i]);
        }
    }
    std::fprintf(stderr, "%s: %s, %zu nt, %zu rows\n", kProgram, record.id.c_str(),
                 record.seq.size(), windows.size());
    return 0;
}
