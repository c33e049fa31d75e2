// trevane_report: the HTML report of a trevane_pipeline run, OUTDIR/report.html.

#include <chrono>
#include <cstdio>
#include <string>

#include "htmlPage.h"
#include "output.h"
#include "reportBuilder.h"
#include "wholeFile.h"

namespace {

// Program name that prefixes every error and progress message on standard error and fills the
// usage line.
const char kProgram[] = "trevane_report";

void PrintUsage(std::FILE* to)
{
    std::fprintf(to, "usage: %s [--version-text TEXT] OUTDIR\n       %s -h | --help\n", kProgram,
                 kProgram);
}

void PrintHelp()
{
    PrintUsage(stdout);
    std::printf("\nWrites OUTDIR/report.html, one self-contained page (no network access) on the\n"
                "frameshift loci of a trevane_pipeline run in OUTDIR: a summary of the run, the\n"
                "loci along each record, a sortable table of all loci, and one panel per locus\n"
                "with the six frame curves, the codons, the gene's two parts and the site.\n"
                "It reads OUTDIR/frameshifts.tsv, work/records.tsv, work/<record>/curve.txt and\n"
                "genome.fasta of each record with loci, and, when present, work/parameters.tsv,\n"
                "genes.gff3 and notes.txt.\n\n"
                "options:\n"
                "  --version-text TEXT  the suite's version shown in the summary (default: the\n"
                "                       version in work/parameters.tsv)\n"
                "  -h, --help           this help\n\n"
                "Progress goes to standard error. Exit status: 0 written, 1 a wrong command line,\n"
                "an unreadable or malformed input, or a report that could not be written.\n");
}

int Fail(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return 1;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Accepts at most one directory and the single option --version-text, which takes the next
// argument whatever it is; then gathers the run, renders the page, writes OUTDIR/report.html and
// exits 0, or exits 1 with one message.
int main(int argc, char** argv)
{
    std::string version;
    std::string outdir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Help wins wherever it appears, even after other arguments; the comma expression prints
        // and then returns 0.
        if (arg == "-h" || arg == "--help") return PrintHelp(), 0;
        // A trailing --version-text with no text after it falls to the next branch, since it
        // starts with '-', and gets its own message.
        if (arg == "--version-text" && i + 1 < argc) {
            version = argv[++i];
        } else if (arg.empty() || arg[0] == '-' || !outdir.empty()) {
            PrintUsage(stderr);
            return Fail(arg == "--version-text" ? "--version-text needs a text"
                                                : "wrong command line at '" + arg + "'");
        } else {
            outdir = arg;
        }
    }
    if (outdir.empty()) return PrintUsage(stderr), Fail("the run's directory is missing");
    // Timing starts only after the command line is accepted and covers gathering, rendering and
    // writing.
    const auto start = std::chrono::steady_clock::now();
    RunReport report;
    std::string error;
    const auto progress = [](const RecordEntry& record, long loci) {
        std::fprintf(stderr, "%s: [%s] %ld loci\n", kProgram, record.id.c_str(), loci);
    };
    // When --version-text was not given, the version passed here is the empty string.
    if (!GatherReport(outdir, version, progress, &report, &error)) return Fail(error);
    const std::string page = ReportPage(report);
    const std::string path = outdir + "/report.html";
    if (!common::writeTextWhole(path, page, &error)) return Fail(error);
    // MB here means 10^6 bytes, so a 2,500,000-byte page prints as 2.5 MB.
    std::fprintf(stderr, "%s: wrote %s (%zu loci, %.1f MB) in %.2f s\n", kProgram, path.c_str(),
                 report.loci.size(), static_cast<double>(page.size()) / 1e6, SecondsSince(start));
    return 0;
}
