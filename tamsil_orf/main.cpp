// tamsil_orf: candidate genes of a genome, every open reading frame of at
// least a minimum length on both strands of each FASTA record, in one of the
// two candidate-list layouts of the suite.
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fasta.h"
#include "integerText.h"
#include "fastaRecords.h"
#include "orfScan.h"

namespace {

// This prefix starts every message written to standard error.
const char kProgram[] = "tamsil_orf";
const int kStatusUsage = 1;
// Equal to kFastaInputFailure, so the status that ReadFastaRecords returns is already the exit
// status for bad input.
const int kStatusInput = kFastaInputFailure;
const int kStatusOutput = 3;

// The defaults come from OrfRules. recordId is used only when oneRecord is set, and path points
// into argv.
struct Settings {
    OrfRules rules;
    bool strandLayout = false;
    bool oneRecord = false;
    std::string recordId;
    const char* path = nullptr;
};

void sUsage()
{
    std::fprintf(
        stderr,
        "usage: %s [-l minlength] [-b start|open] [-s codons] [-f frame|strand] [-r id] genome.fasta\n"
        "type \"%s -h\" for help\n",
        kProgram, kProgram);
}

void sHelp()
{
    std::printf("%s: candidate genes of a genome, every open reading frame on both strands\n"
                "\n"
                "usage: %s [options] genome.fasta\n"
                "\n"
                "options:\n"
                "  -l n       minimum length in nucleotides, stop codon included (default 300)\n"
                "  -b start   a candidate begins at the most upstream start codon after the\n"
                "             previous in-frame stop (default)\n"
                "  -b open    a candidate begins at the first codon after the previous in-frame\n"
                "             stop, or at the record's edge when there is none\n"
                "  -s list    start codons for -b start, comma-separated (default ATG,GTG,TTG)\n"
                "  -f frame   lines \"label begin end frame\" (default)\n"
                "  -f strand  lines \">label begin end D|R\"\n"
                "  -r id      only the record whose id (first word of its header) is id\n"
                "  -h         this help\n"
                "\n"
                "Each record is scanned alone; genetic code 11 (stops TAA, TAG, TGA), upper or\n"
                "lower case, any other letter is neither start nor stop. Coordinates are 1-based\n"
                "on the direct strand, begin <= end on both strands, stop codon included; frames\n"
                "are ((begin - 1) mod 3) + 1 on the direct strand and -((N - end) mod 3) - 1 on\n"
                "the reverse strand (N the record's length). Lines are sorted by begin, then end;\n"
                "labels are <record id>_<n>, n counting from 1 in each record. A frame that\n"
                "reaches the record's end without a stop codon is not written. A summary line\n"
                "per record goes to standard error.\n"
                "\n"
                "exit status: 0 done, 1 wrong command line, 2 unreadable or invalid input,\n"
                "3 standard output could not be written\n",
                kProgram, kProgram);
}

int sFail(int status, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    return status;
}

bool sReject(const std::string& message)
{
    // Status 0 makes sFail only print the message, and its return value is dropped.
    sFail(0, message);
    return false;
}

// Applies one option; false after a message when its value is wrong.
bool sApplyOption(int opt, const char* value, Settings* set)
{
    switch (opt) {
    case 'l':
        // The bounds 1 and INT_MAX make both "-l 0" and a negative length fail.
        if (common::readWholeLong(value, 1, INT_MAX, set->rules.minLength)) return true;
        return sReject(std::string("invalid minimum length \"") + value +
                       "\" (a whole number >= 1)");
    case 'b':
        if (std::strcmp(value, "start") == 0 || std::strcmp(value, "open") == 0) {
            // Only the two exact words reach this line, so the first letter is enough to tell them
            // apart: 's' means start.
            set->rules.begin = value[0] == 's' ? BeginRule::kStartCodon : BeginRule::kOpenFrame;
            return true;
        }
        return sReject(std::string("invalid begin rule \"") + value + "\" (start or open)");
    case 's':
        // ParseStartCodons clears the list first, so a later -s replaces an earlier one instead of
        // adding to it.
        if (ParseStartCodons(value, &set->rules.startCodons)) return true;
        return sReject(std::string("invalid start codon list \"") + value +
                       "\" (codons of A, C, G, T separated by commas, no stop codon)");
    case 'f':
        if (std::strcmp(value, "frame") == 0 || std::strcmp(value, "strand") == 0) {
            // Only "frame" or "strand" gets here; 's' selects the ">label begin end D|R" lines.
            set->strandLayout = value[0] == 's';
            return true;
        }
        return sReject(std::string("invalid layout \"") + value + "\" (frame or strand)");
    // Any text is accepted here. An id that matches no record is found only after the whole file
    // has been read.
    case 'r':
        set->oneRecord = true;
        set->recordId = value;
        return true;
    // getopt returns '?' for an unknown option or a missing value and prints its own message, so
    // no second message is added.
    default: return false;
    }
}

// -1 when the run goes on, otherwise the exit status.
int sParseArguments(int argc, char** argv, Settings* set)
{
    int opt;
    bool good = true;
    while ((opt = getopt(argc, argv, "b:f:hl:r:s:")) != -1) {
        if (opt == 'h') {
            sHelp();
            return 0;
        }
        // The && puts good last so that every option is still applied, and each wrong option gets
        // its own message instead of the run stopping at the first one.
        good = sApplyOption(opt, optarg, set) && good;
    }
    if (argc - optind != 1) {
        // When an option was already rejected, the operand count gets no extra message, only the
        // usage lines.
        if (good) std::fprintf(stderr, "%s: one genome FASTA file expected\n", kProgram);
        good = false;
    }
    if (!good) {
        sUsage();
        return kStatusUsage;
    }
    set->path = argv[optind];
    // -1 means the run continues, because 0 is already the exit status after -h.
    return -1;
}

bool sWriteOrfs(const std::vector<Orf>& orfs, const std::string& record, bool strandLayout)
{
    // n restarts at 1 for each call, which gives each record its own label numbering.
    long n = 0;
    for (const Orf& orf : orfs) {
        ++n;
        // For record chr1 with a first candidate 10..309 on the direct strand, this prints "chr1_1
        // 10 309 1" or ">chr1_1 10 309 D".
        const int written = strandLayout
                                ? std::printf(">%s_%ld %ld %ld %c\n", record.c_str(), n, orf.begin,
                                              orf.end, orf.strand == Strand::kDirect ? 'D' : 'R')
                                : std::printf("%s_%ld %ld %ld %d\n", record.c_str(), n, orf.begin,
                                              orf.end, orf.frame);
        // printf returns a negative value on an output error, and the first such failure ends the
        // record.
        if (written < 0) return false;
    }
    return true;
}

// Writes the candidates of one record; 0, or the exit status of a failure.
int sProcessRecord(FastaSequence* seq, const Settings& set, bool* found)
{
    // A record with another id returns 0, so reading goes on with the next record; found records
    // that the id was met at least once.
    if (set.oneRecord && set.recordId != seq->name) return 0;
    *found = true;
    const std::vector<Orf> orfs = ScanOrfs(seq->seq, seq->length, set.rules);
    if (!sWriteOrfs(orfs, seq->name, set.strandLayout))
        return sFail(kStatusOutput, "cannot write standard output");
    // The summary goes to standard error so that standard output holds only candidate lines.
    std::fprintf(stderr, "%s: record %s: %d nt, %zu candidates\n", kProgram, seq->name, seq->length,
                 orfs.size());
    return 0;
}

int sScanRecords(const Settings& set)
{
    bool found = false;
    std::string error;
    // uniqueIds is true, so every record id is distinct. That keeps labels unique across records
    // and makes the -r match unambiguous.
    const int status = ReadFastaRecords(
        set.path, true, [&](FastaSequence* seq) { return sProcessRecord(seq, set, &found); },
        &error);
    // A file or record problem still needs its message printed. Any other non-zero status is
    // kStatusOutput, whose message sProcessRecord has already written.
    if (status == kFastaInputFailure) return sFail(kStatusInput, error);
    if (status != 0) return status;
    if (set.oneRecord && !found)
        return sFail(kStatusInput, "no record with id " + set.recordId + " in " + set.path);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Settings set;
    const int parsed = sParseArguments(argc, argv, &set);
    // 0 after the help, or kStatusUsage after a wrong command line.
    if (parsed >= 0) return parsed;

    const int status = sScanRecords(set);
    // Lines lost in a full output are a failure, reported once.
    if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && status == 0)
        return sFail(kStatusOutput, "cannot write standard output");
    return status;
}
