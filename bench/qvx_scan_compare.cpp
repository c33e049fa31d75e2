// qvx's two matchers on one search: the plain window scan (EncodeSequence
// then SearchPattern, pattern by pattern) and the bit-parallel matcher qvx
// uses (SearchPatterns, all patterns in one pass), every pattern of a pattern file over every record of
// a FASTA file. Prints the time each spends searching (reading excluded) and
// whether their hits are identical; status 1 when they are not.
//   qvx_scan_compare <dna|prot|plain> <pattern file> <fasta file>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "fasta.h"
#include "qvxAlphabet.h"
#include "qvxMatcher.h"
#include "qvxPackedMatcher.h"
#include "qvxPattern.h"

namespace {

using Clock = std::chrono::steady_clock;

// Sums over all records: search seconds for each matcher, the bit-parallel hit count, and the
// positions where the two hit maps disagree.
struct Totals {
    double plainSeconds = 0;
    double bitSeconds = 0;
    long hits = 0;
    long differences = 0;
};

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Reads until ReadPattern gives null; a pattern failing its syntax check or compilation empties
// the whole list, which main then rejects.
std::vector<Pattern*> readPatterns(std::FILE* stream, int kind)
{
    std::vector<Pattern*> patterns;
    while (Pattern* pattern = ReadPattern(stream)) {
        if (CheckPatternSyntax(*pattern) == 0 || CompilePattern(*pattern, kind) == 0) {
            std::fprintf(stderr, "qvx_scan_compare: pattern #%zu is not valid\n", patterns.size() + 1);
            return {};
        }
        patterns.push_back(pattern);
    }
    return patterns;
}

// Both searches of one record; the hits of each compared.
void compareOnRecord(const FastaSequence& record, const std::vector<Pattern*>& patterns,
                     const PackedMatcher& matcher, int kind, Totals& totals)
{
    const std::size_t length = static_cast<std::size_t>(record.length);
    // One slot per position plus one; pattern p sets bit 1 << p of a 32-bit mask, hence main's
    // limit of 32 patterns.
    HitMap plainHits(length + 1, 0);
    // The plain timing includes EncodeSequence, since SearchPatterns works from the raw letters.
    Clock::time_point start = Clock::now();
    std::vector<LetterMask> codes;
    EncodeSequence(record.seq, record.length, codes, kind);
    for (std::size_t p = 0; p < patterns.size(); ++p) {
        SearchPattern(codes, *patterns[p], plainHits, std::uint32_t{1} << p);
    }
    totals.plainSeconds += secondsSince(start);
    start = Clock::now();
    HitList packedHits;
    SearchPatterns(matcher, record.seq, record.length, packedHits);
    totals.bitSeconds += secondsSince(start);
    totals.hits += static_cast<long>(packedHits.size());
    HitMap bitHits(length + 1, 0);
    // The hit list is turned into the same map layout: hit.start picks the slot, hit.pattern the
    // bit.
    for (const Hit& hit : packedHits) bitHits[hit.start] |= std::uint32_t{1} << hit.pattern;
    // Positions are counted, not hits: slots 0 to length - 1 are compared, the extra slot is not.
    // If pattern 0 hits at 5 in both but at 7 only in one, this adds 1.
    for (std::size_t k = 0; k < length; ++k) totals.differences += plainHits[k] != bitHits[k];
}

// Any other name gives -1, which main treats as a usage error.
int kindOf(const char* name)
{
    if (std::strcmp(name, "dna") == 0) return ALPHABET_NUCLEOTIDE;
    if (std::strcmp(name, "prot") == 0) return ALPHABET_PROTEIN;
    if (std::strcmp(name, "plain") == 0) return ALPHABET_PLAIN;
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    // kindOf is asked only when exactly three arguments follow the program name.
    const int kind = argc == 4 ? kindOf(argv[1]) : -1;
    if (kind < 0) {
        std::fputs("usage: qvx_scan_compare <dna|prot|plain> <pattern file> <fasta file>\n", stderr);
        return 1;
    }
    std::FILE* patternFile = std::fopen(argv[2], "r");
    std::FILE* fastaFile = std::fopen(argv[3], "r");
    if (patternFile == nullptr || fastaFile == nullptr) {
        std::fputs("qvx_scan_compare: cannot open the pattern or the FASTA file\n", stderr);
        return 1;
    }
    const std::vector<Pattern*> patterns = readPatterns(patternFile, kind);
    // An empty list covers both an empty pattern file and an invalid pattern.
    if (patterns.empty() || patterns.size() > 32) {
        std::fputs("qvx_scan_compare: 1 to 32 valid patterns are needed\n", stderr);
        return 1;
    }
    const PackedMatcher matcher = NewPackedMatcher(patterns, kind);

    SetFastaTexts(kFastaTextsQvx);
    FastaSequence* record = NewFastaSequence();
    Totals totals;
    long records = 0;
    // Reading stops at the end of the file, when NewFastaSequence gave null, or at the first
    // record not ok.
    while (record != nullptr && ReadFastaSequence(fastaFile, record) && record->ok) {
        compareOnRecord(*record, patterns, matcher, kind, totals);
        ++records;
    }
    std::printf("%ld records, %zu patterns, %ld hits\n", records, patterns.size(), totals.hits);
    std::printf("plain window scan: %.3f s\n", totals.plainSeconds);
    std::printf("bit-parallel, all patterns at once: %.3f s\n", totals.bitSeconds);
    std::printf("%s\n", totals.differences == 0 ? "hits identical" : "HITS DIFFER");
    FreeFastaSequence(record);
    for (Pattern* pattern : patterns) FreePattern(pattern);
    std::fclose(patternFile);
    std::fclose(fastaFile);
    // Status 1 when any position differed, as the last printed line reports.
    return totals.differences == 0 ? 0 : 1;
}
