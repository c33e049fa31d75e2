// qvx: searches the sequences of a FASTA file for up to 30 patterns with
// mismatches, and reports the hits of the sequences carrying enough of them.
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "fasta.h"
#include "inputFile.h"
#include "output.h"
#include "qvxAlphabet.h"
#include "qvxPackedMatcher.h"
#include "qvxPattern.h"
#include "qvxReport.h"
#include "qvxSequence.h"

namespace {

// Options of one run. quorum stays 0 until either -q sets it or sRun sets it to the number of
// patterns read, and quorumGiven tells these two cases apart.
struct RunSettings {
    int kind = ALPHABET_PLAIN;
    bool cooccurrences = false;
    bool multiple = false;
    std::FILE* output = nullptr;
    const char* outputFile = nullptr;
    bool print = true;
    long quorum = 0;
    bool quorumGiven = false;
    bool test = false;
    bool upper = false;
    bool verbose = false;
    const char* patternFile = nullptr;
    const char* dataFile = nullptr;
};

// A whole decimal number greater than 0.
bool sReadQuorum(const char* text, long& quorum)
{
    char* end = nullptr;
    // errno is cleared first because strtol sets it only on failure, so an ERANGE left by an
    // earlier call would otherwise reject a valid number.
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // Rejects an empty text, trailing characters such as "5x", an out-of-range value and anything
    // below 1, so a quorum accepted here is at least 1.
    if (end == text || *end != '\0' || errno == ERANGE || value <= 0) return false;
    quorum = value;
    return true;
}

RunSettings sReadOptions(int argc, char* argv[])
{
    RunSettings settings;
    int errors = 0;
    int option;
    while ((option = getopt(argc, argv, "a:chmo:pq:tuv")) != -1) {
        switch (option) {
        case 'a':
            // Only the first three characters are compared, so "dna" and "protein" both match, and
            // so does any longer word with one of these prefixes.
            if (std::strncmp(optarg, "dna", 3) == 0) {
                settings.kind = ALPHABET_NUCLEOTIDE;
            } else if (std::strncmp(optarg, "pro", 3) == 0) {
                settings.kind = ALPHABET_PROTEIN;
            } else {
                FatalError(std::string("invalid alphabet description ") + optarg, kStatusAlphabet);
            }
            break;
        case 'c': settings.cooccurrences = true; break;
        case 'h': HelpExit();
        case 'm': settings.multiple = true; break;
        case 'o':
            // A repeated -o closes the file opened by the previous one, so the last -o names the
            // output.
            if (settings.output != nullptr) std::fclose(settings.output);
            settings.output = std::fopen(optarg, "w");
            settings.outputFile = optarg;
            if (settings.output == nullptr) {
                FatalError(std::string("cannot write file: ") + optarg, kStatusOutputFile);
            }
            break;
        case 'p': settings.print = false; break;
        case 'q':
            // A bad quorum is only counted here. The usage message comes after all options have
            // been read.
            if (sReadQuorum(optarg, settings.quorum)) {
                settings.quorumGiven = true;
            } else {
                ++errors;
            }
            break;
        case 't': settings.test = true; break;
        case 'u': settings.upper = true; break;
        case 'v': settings.verbose = true; break;
        default: ++errors; break;
        }
    }
    // Exactly two operands must remain after the options: the pattern file, then the data file.
    if (argc - optind != 2) ++errors;
    if (errors > 0) UsageExit();
    settings.patternFile = argv[optind];
    settings.dataFile = argv[optind + 1];
    return settings;
}

// Opens a file named on the command line for reading, or ends the run. A
// directory opens but cannot be read: it is refused like a missing file.
std::FILE* sOpenInput(const char* name, int status)
{
    std::FILE* stream = common::openInputFile(name);
    if (stream == nullptr) FatalError(std::string("cannot access file: ") + name, status);
    return stream;
}

// Reads, checks and compiles the patterns (at most kMaxPatterns).
std::vector<Pattern*> sReadPatterns(std::FILE* stream, int kind)
{
    std::vector<Pattern*> patterns;
    Pattern* pattern;
    while ((pattern = ReadPattern(stream)) != nullptr) {
        // Reading stops at the first pattern beyond kMaxPatterns. That record is freed and the
        // rest of the stream is left unread.
        if (static_cast<int>(patterns.size()) == kMaxPatterns) {
            FreePattern(pattern);
            break;
        }
        // Patterns are numbered from 1 in messages, so the third one read is reported as #3.
        const std::string number = std::to_string(patterns.size() + 1);
        // A pattern without any symbol (its line starts with the separator)
        // cannot be searched: it is reported like any other invalid pattern.
        if (CheckPatternSyntax(*pattern) == 0 || CompilePattern(*pattern, kind) == 0) {
            FatalError("syntax error in pattern #" + number, kStatusUsage);
        }
        patterns.push_back(pattern);
    }
    return patterns;
}

// For every pair i <= j whose bits are both set, counts the pair in both halves of the symmetric
// matrix; the diagonal counts the kept records carrying pattern i. Example: set 0b101 with count 3
// increments [0][0], [0][2], [2][0] and [2][2].
void sUpdateCooccurrences(CooccurrenceMatrix& matrix, int count, std::uint32_t set)
{
    for (int i = 0; i < count; ++i) {
        if ((set & (std::uint32_t{1} << i)) == 0) continue;
        for (int j = i; j < count; ++j) {
            if ((set & (std::uint32_t{1} << j)) == 0) continue;
            ++matrix[i][j];
            if (i != j) ++matrix[j][i];
        }
    }
}

// Warns about the first residue that is not an upper-case letter.
void sTestSequence(const FastaSequence& record)
{
    for (int k = 0; k < record.length; ++k) {
        const char c = record.seq[k];
        if (c >= 'A' && c <= 'Z') continue;
        // Only the first offending character is reported, with a 1-based position.
        WarningMessage(std::string("invalid char in sequence ") + record.name + " : [" + c +
                       "] at pos " + std::to_string(k + 1));
        return;
    }
}

void sUpperCase(FastaSequence& record)
{
    // Only ASCII a to z are changed, in place in the record.
    for (int k = 0; k < record.length; ++k) {
        char& c = record.seq[k];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
}

// Totals of a run, kept over all the records.
struct RunState {
    std::vector<PatternTotals> totals;
    ScanCounters counters{0, 0, 0, 0};
    CooccurrenceMatrix cooccurrences{};
    int spinner = 0;
};

// Adds a record's occurrences to the pattern totals. Returns what counts
// towards the quorum (patterns found, or with -m occurrences) and sets the
// bits of the patterns found.
long sCountHits(const HitList& hits, const RunSettings& settings, RunState& state,
                std::uint32_t& set)
{
    // Occurrences per pattern number for this record, indexed by Hit::pattern and zeroed on each
    // call.
    std::array<long, kMaxPatterns> perPattern{};
    for (const Hit& hit : hits) ++perPattern[hit.pattern];
    long found = 0;
    set = 0;
    for (std::size_t p = 0; p < state.totals.size(); ++p) {
        const long n = perPattern[p];
        if (n == 0) continue;
        state.totals[p].hits += n;
        ++state.totals[p].sequences;
        // Without -m each pattern found counts once, and with -m each occurrence counts. Hits of
        // patterns 0, 0 and 2 give 2 or 3, and set becomes 0b101 either way.
        found += settings.multiple ? n : 1;
        set |= std::uint32_t{1} << p;
    }
    return found;
}

void sScanRecord(const RunSettings& settings, const std::vector<Pattern*>& patterns,
                 const PackedMatcher& matcher, SequenceHolder& holder, RunState& state)
{
    FastaSequence& record = *holder.record;
    ++state.counters.read;
    ++state.counters.scanned;
    state.counters.residues += record.length;
    // Upper-casing comes before the test, so with both -u and -t lower-case letters are not warned
    // about.
    if (settings.upper) sUpperCase(record);
    if (settings.test) sTestSequence(record);

    SearchPatterns(matcher, record.seq, record.length, holder.hits);
    std::uint32_t set = 0;
    const long found = sCountHits(holder.hits, settings, state, set);
    // With the default quorum (the number of patterns) and no -m, a record is kept only when every
    // pattern occurs in it. Co-occurrences, the output file, printing and the printed count cover
    // kept records only.
    if (found >= settings.quorum) {
        const int count = static_cast<int>(patterns.size());
        if (settings.cooccurrences) sUpdateCooccurrences(state.cooccurrences, count, set);
        if (settings.output != nullptr) WriteSequence(settings.output, &holder);
        if (settings.print) PrintSequenceHits(record, holder.hits, patterns, settings.kind);
        ++state.counters.printed;
    }
    // With -v the spinner advances once per 1000 scanned records.
    if (settings.verbose && state.counters.scanned % 1000 == 0)
        AdvanceSpinner(state.spinner, state.counters.scanned);
}

// Summary and co-occurrences; fails when the results could not all be written.
void sFinish(const RunSettings& settings, const std::vector<Pattern*>& patterns,
             const CpuTime& reference, const RunState& state)
{
    // The summary and co-occurrences are printed before the output file and standard output are
    // checked, so a failed write is reported after the results.
    PrintSummary(reference, state.counters, patterns, state.totals);
    if (settings.cooccurrences)
        PrintCooccurrences(state.cooccurrences, static_cast<int>(patterns.size()));
    // Writes that failed (a full disk) must not pass for a complete run.
    if (settings.output != nullptr) {
        if (!common::fileWrittenAndClosed(settings.output)) {
            FatalError(std::string("cannot write file: ") + settings.outputFile, kStatusOutputFile);
        }
    }
    if (!common::standardOutputWritten()) {
        FatalError("cannot write file: standard output", kStatusOutputFile);
    }
}

int sRun(int argc, char* argv[])
{
    SetFastaTexts(kFastaTextsQvx);
    RunSettings settings = sReadOptions(argc, argv);
    // Both inputs are opened before any pattern is read, so a missing data file is reported before
    // any pattern error.
    std::FILE* patternStream = sOpenInput(settings.patternFile, kStatusPatternFile);
    std::FILE* dataStream = sOpenInput(settings.dataFile, kStatusDataFile);

    std::vector<Pattern*> patterns = sReadPatterns(patternStream, settings.kind);
    std::fclose(patternStream);
    std::printf("%ld patterns read\n", static_cast<long>(patterns.size()));
    // Without -q the quorum is the number of patterns read. With no patterns it is 0, and every
    // record passes.
    if (!settings.quorumGiven) settings.quorum = static_cast<long>(patterns.size());

    // The matcher is built once and shared by every record.
    const PackedMatcher matcher = NewPackedMatcher(patterns, settings.kind);
    RunState state;
    state.totals.assign(patterns.size(), PatternTotals{0, 0});

    // The CPU-time reference is taken after the patterns are compiled and the matcher is built,
    // just before the records are read.
    const CpuTime reference = CurrentCpuTime();
    SequenceHolder* holder = NewSequenceHolder(dataStream);
    if (holder == nullptr) FatalError("not enough memory", kStatusMemory);
    while (NextSequence(holder)) sScanRecord(settings, patterns, matcher, *holder, state);

    // The summary and the write checks run before the data stream, holder and patterns are
    // released.
    sFinish(settings, patterns, reference, state);
    std::fclose(dataStream);
    FreeSequenceHolder(holder);
    for (Pattern* pattern : patterns) FreePattern(pattern);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    try {
        return sRun(argc, argv);
    } catch (const std::bad_alloc&) {
        // Any allocation failure that escapes sRun, such as from a vector or string, ends the run
        // with the memory status.
        FatalError("not enough memory", kStatusMemory);
    }
}
