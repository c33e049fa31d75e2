// trevane_refine: where exactly the reading frame of a gene changes, in which
// direction, and how sure that is, for trevane's loci and for the pairs of
// candidate open frames that overlap in two frames of one strand.
#include <getopt.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codingScan.h"
#include "genomeRecords.h"
#include "integerText.h"
#include "matrixFile.h"
#include "output.h"
#include "refineRecord.h"
#include "wholeFile.h"

namespace {

// Prefix of every error message printed by sFail.
const char kProgram[] = "trevane_refine";
// Exit statuses, as listed at the end of the help text.
const int kStatusUsage = 1;
const int kStatusInput = 2;
const int kStatusMatrix = 3;
const int kStatusOutput = 4;

// Command-line settings. model starts at the ModelSettings defaults and changes only through the
// threshold options.
struct Options {
    int ascii = 0;
    // Matrix name used when -m is absent.
    std::string matrix = "Matrix";
    std::string genome, record, candidates, loci, gff3, proteins, details;
    ModelSettings model;
};

void sUsage(FILE* out)
{
    // Written to stdout for -h and to stderr before usage errors.
    std::fprintf(
        out,
        "usage: trevane_refine [-a] [-m matrix] -g genome.fasta [-r record] -c candidates\n"
        "                      [-l loci.tsv] [--gff3 file] [--proteins file] [--details file]\n"
        "                      [thresholds] > frameshifts.tsv\n");
}

void sHelp()
{
    sUsage(stdout);
    // The printed defaults come from a default-constructed ModelSettings, the same defaults
    // Options.model starts from, so the help shows the values used when an option is absent. flank
    // and maxOverlap are printed with %ld.
    std::printf(
        "Examines every locus of the loci file and every pair of candidate open frames of\n"
        "one strand in different frames that overlap (the up frame's stop comes first in\n"
        "reading direction, the down frame is open before it) where both parts show\n"
        "coding evidence. For\n"
        "each: the most likely frame-change site, its direction, a score (log10 odds of a\n"
        "frameshift against two separate genes or one gene only) and a call: frameshift,\n"
        "uncertain or neighbours. The table goes to standard output, sorted by call and\n"
        "score: the loci file's columns, then site, direction, score, call.\n"
        "\n"
        "  -a               read the matrix in its text form (default: binary)\n"
        "  -m matrix        Markov matrix file, looked up in $TAMSIL_MATDIR (default: Matrix)\n"
        "  -g genome.fasta  the genome\n"
        "  -r record        the record (first word of its header); required when the\n"
        "                   genome holds several\n"
        "  -c candidates    candidate open frames \"label begin end frame\" of the record\n"
        "  -l loci.tsv      trevane's loci of the record (columns record strand start end\n"
        "                   kind strength up_label up_begin up_end up_frame down_label\n"
        "                   down_begin down_end down_frame; a header line is optional)\n"
        "  --gff3 file      the frameshifted genes, GFF3: a gene and its two CDS parts\n"
        "  --proteins file  their proteins, repaired at the site (genetic code 11), FASTA\n"
        "  --details file   each locus's model scores and layout (what the call model\n"
        "                   reads), tab-separated, in table order\n"
        "  --frameshift x   least score of a frameshift call (default %.1f)\n"
        "  --odds x         least log odds (natural) of the call model, which weighs the\n"
        "                   score, the frame margins, the up stop's distance from the\n"
        "                   site, a start codon just after it and how differently the\n"
        "                   two parts use codons (default %.1f)\n"
        "  --neighbours x   scores below x are called neighbours (default %.1f)\n"
        "  --evidence x     least frame margin of each part: its coding odds (log10)\n"
        "                   against non-coding and the five other frames (default %.1f)\n"
        "  --signal x       weight of the gene-boundary signals (start codon, motif and\n"
        "                   place, stop codon) in the two-gene model (default %.1f)\n"
        "  --flank n        nt scored on each side of the frames' overlap (default %ld)\n"
        "  --overlap n      longest overlap of two separate genes (default %ld)\n"
        "  -h               this help\n"
        "\n"
        "Parts are open frames (first codon after the previous in-frame stop, to the\n"
        "stop codon); a part taken from the genome rather than the list is labelled -.\n"
        "Site: the first nucleotide read in the down frame (direct-strand coordinate).\n"
        "Direction: +1 when the gene reads as if a nucleotide were inserted at the site,\n"
        "-1 as if one were deleted. Loci that make no frame pair get site 0,\n"
        "direction 0, score 0 and the call uncertain.\n"
        "Exit status: 0 success, 1 command line, 2 input, 3 matrix, 4 output.\n",
        ModelSettings().frameshiftScore, ModelSettings().callOdds, ModelSettings().neighboursScore,
        ModelSettings().minPartEvidence, ModelSettings().signalWeight, ModelSettings().flank,
        ModelSettings().maxOverlap);
}

// Prints the message after the program name on stderr and exits with the status. [[noreturn]] lets
// callers use it where a value would be returned.
[[noreturn]] void sFail(int status, const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", kProgram, message.c_str());
    std::exit(status);
}

[[noreturn]] void sBadValue(const char* option, const char* text)
{
    // A bad option value is a usage error: the usage line, then the message, then status 1.
    sUsage(stderr);
    sFail(kStatusUsage, std::string("invalid value of ") + option + ": " + text);
}

double sNumber(const char* option, const char* text)
{
    double v = 0;
    // Any text that common::readWholeDouble rejects ends the program through sBadValue.
    if (!common::readWholeDouble(text, v)) sBadValue(option, text);
    return v;
}

long sLength(const char* option, const char* text)
{
    long v = 0;
    // A length must pass common::readWholeLong with the bounds 0 and 100000.
    if (!common::readWholeLong(text, 0, 100000, v)) sBadValue(option, text);
    return v;
}

// Codes of the long-only options start at 256, above any single-character option, so sOption
// handles both kinds in one switch.
enum LongOption {
    kGff3 = 256,
    kProteins,
    kDetails,
    kFrameshift,
    kOdds,
    kNeighbours,
    kEvidence,
    kSignal,
    kFlank,
    kOverlap
};

// Each flag pointer is null, so getopt_long returns the entry's last field for that name. The
// all-zero entry ends the table.
const struct option kLongOptions[] = {{"gff3", required_argument, nullptr, kGff3},
                                      {"proteins", required_argument, nullptr, kProteins},
                                      {"details", required_argument, nullptr, kDetails},
                                      {"frameshift", required_argument, nullptr, kFrameshift},
                                      {"odds", required_argument, nullptr, kOdds},
                                      {"neighbours", required_argument, nullptr, kNeighbours},
                                      {"evidence", required_argument, nullptr, kEvidence},
                                      {"signal", required_argument, nullptr, kSignal},
                                      {"flank", required_argument, nullptr, kFlank},
                                      {"overlap", required_argument, nullptr, kOverlap},
                                      {nullptr, 0, nullptr, 0}};

void sOption(int c, Options* o)
{
    switch (c) {
    case 'a': o->ascii = 1; break;
    case 'm': o->matrix = optarg; break;
    case 'g': o->genome = optarg; break;
    case 'r': o->record = optarg; break;
    case 'c': o->candidates = optarg; break;
    case 'l': o->loci = optarg; break;
    case kGff3: o->gff3 = optarg; break;
    case kProteins: o->proteins = optarg; break;
    case kDetails: o->details = optarg; break;
    case kFrameshift: o->model.frameshiftScore = sNumber("--frameshift", optarg); break;
    case kOdds: o->model.callOdds = sNumber("--odds", optarg); break;
    case kNeighbours: o->model.neighboursScore = sNumber("--neighbours", optarg); break;
    case kEvidence: o->model.minPartEvidence = sNumber("--evidence", optarg); break;
    case kSignal: o->model.signalWeight = sNumber("--signal", optarg); break;
    case kFlank: o->model.flank = sLength("--flank", optarg); break;
    case kOverlap: o->model.maxOverlap = sLength("--overlap", optarg); break;
    // getopt_long returns '?' for unknown options and missing arguments, which lands here: usage,
    // then status 1.
    default: sUsage(stderr); std::exit(kStatusUsage);
    }
}

Options sParse(int argc, char** argv)
{
    Options o;
    int c;
    // Letters followed by a colon take an argument; -a and -h take none.
    while ((c = getopt_long(argc, argv, "ahm:g:r:c:l:", kLongOptions, nullptr)) != -1) {
        // Help is printed and the program ends at once, before the required options are checked.
        if (c == 'h') {
            sHelp();
            std::exit(0);
        }
        sOption(c, &o);
    }
    // No positional arguments are accepted.
    if (optind < argc) {
        sUsage(stderr);
        sFail(kStatusUsage, std::string("unexpected argument ") + argv[optind]);
    }
    // -g and -c have no defaults; -l and the output files are optional.
    if (o.genome.empty() || o.candidates.empty()) {
        sUsage(stderr);
        sFail(kStatusUsage, "a genome (-g) and a candidate list (-c) are required");
    }
    // A neighbours threshold above the frameshift threshold is refused with status 1, without the
    // usage line.
    if (o.model.neighboursScore > o.model.frameshiftScore)
        sFail(kStatusUsage, "--neighbours must not exceed --frameshift");
    return o;
}

const GenomeRecord& sChooseRecord(const std::vector<GenomeRecord>& records, const Options& o)
{
    // Without -r the genome must hold a single record, and front() is that record.
    if (o.record.empty()) {
        if (records.size() > 1)
            sFail(kStatusUsage, o.genome + " holds several records: choose one with -r");
        return records.front();
    }
    const GenomeRecord* r = FindGenomeRecord(records, o.record);
    // A named record missing from the genome is an input error (status 2), not a usage error.
    if (!r) sFail(kStatusInput, "no record " + o.record + " in " + o.genome);
    return *r;
}

RecordInput sReadLists(const Options& o, const GenomeRecord& record)
{
    RecordInput input;
    input.record = record.id;
    std::string error;
    if (!ReadCandidates(o.candidates, &input.candidates, &error)) sFail(kStatusInput, error);
    // Each candidate must end within the record; only its end is checked here.
    for (const Part& p : input.candidates)
        if (p.end > static_cast<long>(record.seq.size()))
            sFail(kStatusInput,
                  "candidate " + p.label + " ends past the end of record " + record.id);
    // The loci file is optional; without -l, input.loci stays empty.
    if (!o.loci.empty() && !ReadTrevaneLoci(o.loci, &input.loci, &error))
        sFail(kStatusInput, error);
    // Every locus must name the chosen record, since one record is refined per run.
    for (const TrevaneLocus& l : input.loci)
        if (l.record != record.id)
            sFail(kStatusInput, o.loci + ": a locus of record " + l.record + ", not " + record.id);
    return input;
}

void sWriteOutputs(const Options& o, const std::vector<ReportRow>& rows,
                   const RecordStrands& strands)
{
    std::string error;
    // Each side file is written only when its option is given, and before the table. A failure
    // exits with status 4 and leaves the table unwritten.
    if (!o.gff3.empty() && !common::writeTextWhole(o.gff3, FrameshiftGff3(rows, strands), &error))
        sFail(kStatusOutput, error);
    if (!o.proteins.empty() &&
        !common::writeTextWhole(o.proteins, FrameshiftProteins(rows, strands), &error))
        sFail(kStatusOutput, error);
    if (!o.details.empty() &&
        !common::writeTextWhole(o.details, LocusDetails(rows, strands), &error))
        sFail(kStatusOutput, error);
    const std::string table = LociTable(rows, strands);
    // Both the byte count and common::standardOutputWritten must succeed for the table to count as
    // written.
    if (std::fwrite(table.data(), 1, table.size(), stdout) != table.size() ||
        !common::standardOutputWritten())
        sFail(kStatusOutput, "cannot write the table on standard output");
}

}  // namespace

int main(int argc, char** argv)
{
    // Steps run in this order: options (status 1), matrix (status 3), genome and record (status 1
    // or 2), lists, then the strands and coding scan that the refinement reads.
    const Options o = sParse(argc, argv);
    std::string error;
    std::unique_ptr<MarkovMatrix> mat = LoadMatrixFile(o.matrix, o.ascii, &error);
    if (!mat) sFail(kStatusMatrix, error);
    std::vector<GenomeRecord> records;
    if (!LoadGenomeRecords(o.genome.c_str(), &records, &error)) sFail(kStatusInput, error);
    const GenomeRecord& record = sChooseRecord(records, o);
    RecordInput input = sReadLists(o, record);
    RecordStrands strands;
    // Both strands and their stop indexes are built once here and shared by the refinement and
    // every output.
    BuildRecordStrands(record.seq, &strands);
    CodingScan scan;
    // The coding scan reads the direct sequence through the matrix and takes the record's length
    // as an int.
    BuildCodingScan(mat.get(), record.seq.c_str(), static_cast<int>(record.seq.size()), &scan);
    // input keeps pointers to strands and scan, which are locals that live until main returns,
    // past RefineRecord.
    input.strands = &strands;
    input.scan = &scan;
    RecordCounts counts;
    std::vector<ReportRow> rows = RefineRecord(input, o.model, &counts);
    // Rows are sorted before any output, so the table, the GFF3 numbering, the FASTA and the
    // details share one order.
    SortReport(&rows);
    sWriteOutputs(o, rows, strands);
    size_t calls = 0;
    // Adds one for each frameshift call, since the bool converts to 0 or 1.
    for (const ReportRow& r : rows) calls += r.verdict.call == Call::kFrameshift;
    // The summary goes to stderr, so stdout holds only the table.
    std::fprintf(
        stderr,
        "%s: %s, %zu nt: %zu candidate pairs, %zu coding in both frames, %zu of %zu loci paired; "
        "%zu loci, %zu frameshift calls\n",
        kProgram, record.id.c_str(), record.seq.size(), counts.pairs, counts.codingPairs,
        counts.lociMatched, input.loci.size(), rows.size(), calls);
    return 0;
}
