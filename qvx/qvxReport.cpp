/*
 * Writes the run's text output: warning and error lines and the usage text go to standard error,
 * while help and reports go to standard output; the fatal and help paths end the process.
 * CurrentCpuTime gives a reference that PrintSummary later subtracts from the time at its own
 * call. PrintSequenceHits gathers a sequence's lines in a buffer kept between calls and writes it
 * in pieces of about kFlushBytes. PrintSummary and PrintCooccurrences print line by line.
 */
#include "qvxReport.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

#include "qvxMatcher.h"

namespace {

// The text is written by its size with fwrite, so it may hold any bytes, and each message ends
// with exactly one line feed.
void sMessage(const char* kind, const std::string& text)
{
    std::fputs(kind, stderr);
    std::fputs(": ", stderr);
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
}

const char* const kSeparator = "------------------------------------------\n";

// Report text gathered before it is written in one piece.
constexpr std::size_t kFlushBytes = std::size_t{1} << 16;

void sAppendNumber(std::string& out, long value)
{
    // 24 characters hold any 64-bit long with its sign (at most 20), so to_chars has room and its
    // error code is not checked.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, end.ptr);
}

void sFlush(std::string& out)
{
    std::fwrite(out.data(), 1, out.size(), stdout);
    out.clear();
}

}  // namespace

void WarningMessage(const std::string& text) { sMessage("Warning", text); }

void FatalError(const std::string& text, int status)
{
    sMessage("Error", text);
    // std::exit flushes the standard C streams before the process ends with status, so earlier
    // report text is not lost.
    std::exit(status);
}

void UsageExit()
{
    std::fputs("usage: qvx [-a dna|prot] [-c] [-h] [-m] [-o file] [-p]\n", stderr);
    std::fputs("            [-q nn] [-t] [-u] [-v]\n", stderr);
    std::fputs("       patfile datafile\n", stderr);
    std::fputs("type \"qvx -h\" for help\n", stderr);
    std::exit(kStatusUsage);
}

void HelpExit()
{
    static const char* const lines[] = {
        kSeparator,
        " Quorvex Version 1.0 Nov. 94\n",
        kSeparator,
        "synopsis : pattern searching program\n",
        "usage: qvx [options] patfile datafile\n",
        kSeparator,
        "options:\n",
        "-a dna|prot  : [A]lphabet encoding\n",
        "                use IUPAC equivalences for dna/rna\n",
        "                or proteins symbols\n",
        "                dft: no equivalences\n",
        "-c           : [C]ooccurences\n",
        "                print patterns cooccurence matrix \n",
        "-h           : [H]elp - print <this> help\n",
        "-m           : [M]ultiple occurences\n",
        "                see -q option \n",
        "-o file      : [O]utput sequences\n",
        "                additionaly output sequences into\n",
        "                 'file' in fasta format\n",
        "-p           : no [Print] - don't printout hits\n",
        "                when just counts are needed\n",
        "-q nn        : [Quorum]\n",
        "                printout result if at least nn\n",
        "                patterns are found on the sequence\n",
        "\t\t (with -m : at least nn <hits>)\n",
        "\t\t dft: # of patterns read\n",
        "-t           : [T]est sequence\n",
        "                additionnaly check if sequences are ok\n",
        "                <this slow down qvx>\n",
        "-u           : [U]pper\n",
        "                force lower->upper sequence conversion\n",
        "                <this slow down qvx>\n",
        "-v           : [V]erbose\n",
        "\n",
        "patfile  : pattern file  (see below)\n",
        "datafile : database file (see below)\n",
        kSeparator,
        "pattern file format :\n",
        "  one pattern/line\n",
        "  format : <pattern> <space> #mismatch\n",
        "           <pattern> := pattern<symbol>\n",
        "                 or     !pattern<symbol>\n",
        "                 or      pattern<symbol>#\n",
        "                 or     !pattern<symbol>#\n",
        "\t    <symbol>  := <letter>\n",
        "                 or     [<letter>....<letter>]\n",
        "           <letter>  := uppercase letter (A-Z)\n",
        "  # means that no mismatch is allowed at this position\n",
        "  ! complement the <symbol>\n",
        " [...] means that all symbols within [] are allowed\n",
        " in addition IUPAC equivalences may be used as symbols\n",
        " with the -a option\n",
        "\n",
        "example: G[DE]S#[GIV]!HP![DE]#  1\n",
        "\n",
        kSeparator,
        "datafile contains one or more sequences in\n",
        "Fasta format, with *uppercase* symbols \n",
        "\n",
    };
    for (const char* line : lines) std::fputs(line, stdout);
    std::exit(0);
}

CpuTime CurrentCpuTime()
{
    // Zero-initialised, so if getrusage fails both times read as 0.
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        // Example: 2 s and 500000 µs give 2.5 s.
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1000000.0;
    };
    return CpuTime{seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

void PrintSequenceHits(const FastaSequence& record, const HitList& hits,
                       const std::vector<Pattern*>& patterns, int kind)
{
    static std::string out;  // reused: one allocation for the whole run
    out = "sequence: ";
    out += record.name;
    out += " (";
    sAppendNumber(out, record.length);
    out += " aa)\n";
    long previous = 0;
    static std::string fragment;
    for (const Hit& hit : hits) {
        const Pattern& pattern = *patterns[hit.pattern];
        // Copies pattern.size residues from the hit's start, so every hit must have that many
        // residues left in record.seq.
        fragment.assign(record.seq + hit.start, static_cast<std::size_t>(pattern.size));
        const long mismatches = MarkMismatches(fragment, pattern, kind);
        const long position = hit.start + 1L;
        // Hit line: [pattern number from 1], position from 1, mismatch count, distance from the
        // previous hit's position, then the fragment. Example: starts 9 and 14 print positions 10
        // and 15 with distances 0 and 5.
        out += '[';
        sAppendNumber(out, hit.pattern + 1L);
        out += "]\t";
        sAppendNumber(out, position);
        out += '\t';
        sAppendNumber(out, mismatches);
        out += '\t';
        // Positions are at least 1, so previous is 0 only before the first hit.
        sAppendNumber(out, previous == 0 ? 0L : position - previous);
        out += '\t';
        out += fragment;
        out += '\n';
        previous = position;
        // Flushing once the buffer reaches kFlushBytes bounds its size on sequences with many
        // hits; the final sFlush writes the rest before returning.
        if (out.size() >= kFlushBytes) sFlush(out);
    }
    sFlush(out);
}

void PrintSummary(const CpuTime& reference, const ScanCounters& counters,
                  const std::vector<Pattern*>& patterns, const std::vector<PatternTotals>& totals)
{
    // Both times are relative to reference, so they cover only the CPU use after that reference
    // was taken.
    const CpuTime now = CurrentCpuTime();
    const double user = now.user - reference.user;
    const double system = now.system - reference.system;
    std::printf("\n");
    std::printf("cpu time user: %f sys: %f tot: %f", static_cast<float>(user),
                static_cast<float>(system), static_cast<float>(user + system));
    std::printf("\n");
    std::printf("\n");
    std::printf(" --- summary ---\n");
    std::printf(" # sequences scanned  : %ld\n", counters.scanned);
    // Rejected sequences are those read but not scanned.
    std::printf(" # sequences rejected : %ld\n", counters.read - counters.scanned);
    std::printf(" # sequences printed  : %ld\n", counters.printed);
    std::printf(" # residues  scanned  : %ld\n", counters.residues);
    std::printf("\n");
    std::printf("pat#\t#hits\t#seq\t<pattern>\n");
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        // totals is indexed like patterns and must have at least as many entries.
        std::printf("[%d]\t%ld\t%ld\t%s\n", static_cast<int>(p + 1), totals[p].hits,
                    totals[p].sequences, patterns[p]->text.c_str());
    }
    std::printf("\n");
}

void PrintCooccurrences(const CooccurrenceMatrix& matrix, int count)
{
    std::printf(" pattern cooccurences :\n");
    std::printf("  ");
    for (long c = 1; c <= count; ++c) std::printf("\t[%ld]", c);
    std::printf("\n");
    // Rows and columns run from 0 to count - 1, so count may not exceed kMaxPatterns, the matrix's
    // fixed size.
    for (int r = 0; r < count; ++r) {
        std::printf("[%ld]", r + 1L);
        for (int c = 0; c < count; ++c) {
            // Cells below the diagonal stay blank, so each pair is shown once, with row r at most
            // column c, and the diagonal is included.
            if (c < r) {
                std::printf("\t  ");
            } else {
                std::printf("\t%ld", matrix[r][c]);
            }
        }
        std::printf("\n");
    }
}

void AdvanceSpinner(int& counter, long scanned)
{
    static const char kWheel[] = "-|\\-/";
    // counter cycles 0..3 and is advanced before printing, so a counter starting at 0 first shows
    // kWheel[1].
    counter = (counter + 1) % 4;
    // The leading carriage return brings the cursor back, so each call overwrites the previous
    // step on the same line.
    std::fprintf(stderr, "\r%c  %ld    ", kWheel[counter], scanned);
    std::fflush(stderr);
}
