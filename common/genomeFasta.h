// Genome FASTA files: the two rules by which the suite's programs read a
// genome, side by side, the complement of a letter and letters written 60 to
// a line.
//
// The rules differ and both are kept, as files made for each program rely on
// its own (see docs/compatibility.md):
//   first record after the first line (pelcor_*): the first line is skipped
//     whatever it holds; then every character up to the first '>' or the end,
//     without the line ends ("\n", or "\r\n"); blanks are letters;
//   all records, headers and blanks dropped (Dexolin): every record in one
//     sequence, header lines (from a '>' to the end of its line), blanks,
//     tabs and line ends ("\n", or "\r\n") dropped.
// Any other character (a CR inside a line, digits) is kept as it is by both.
#ifndef COMMON_GENOME_FASTA_H
#define COMMON_GENOME_FASTA_H

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace common {

// Reads `file` by the first-record rule: appends the genome's letters to
// `*letters` (unless it is null, to count them only) and returns their number.
// A read error is left on the stream (std::ferror).
long readFirstRecordAfterFirstLine(std::FILE* file, std::string* letters);

// Reads `file` by the all-records rule into `letters` (replaced).
void readAllRecordsWithoutHeadersOrBlanks(std::FILE* file, std::string& letters);

// Reads a genome FASTA text block by block, by one of the two rules. Runs of
// ordinary letters are found a word at a time and appended in one copy; only the
// characters that need a decision (line ends, '>', and the blanks that the
// all-records rule drops) are looked at one by one. The state (inside a
// skipped line, a CR waiting for the next character to tell whether it ends
// a line) carries over from one block to the next, wherever the blocks end.
class GenomeTextReader {
public:
    // allRecords: the all-records rule, else the first-record rule. The
    // letters are appended to `*letters` (unless it is null: counted only).
    GenomeTextReader(bool allRecords, std::string* letters);
    // Takes the next block [at, end); false once the first-record rule met
    // its '>' (the reading is over: finish is not needed).
    bool feed(const char* at, const char* end);
    // After the last block: a CR at the very end is a letter.
    void finish();
    // Letters taken so far.
    long count() const { return count_; }

private:
    // The first special byte of [at, end), or end; 8 bytes at a time where
    // no byte of them can be special.
    const char* plainRunEnd(const char* at, const char* end) const;
    bool decide(char c);
    void put(const char* run, std::size_t length);

    const bool allRecords_;
    std::string* const letters_;
    std::array<bool, 256> special_{};
    bool skipLine_;  // in the first line (first-record rule) or a header line
    bool pendingReturn_ = false;
    long count_ = 0;
};

// Code of a nucleotide letter of either case: A 0, C 1, G 2, T 3; -1 for
// any other character.
inline int nucleotideCode(char c)
{
    switch (c) {
    case 'A':
    case 'a': return 0;
    case 'C':
    case 'c': return 1;
    case 'G':
    case 'g': return 2;
    case 'T':
    case 't': return 3;
    default: return -1;
    }
}

// All-ones byte when `byte` is `letter`, else zero. Written with such masks,
// a loop over letters becomes vector code.
inline std::uint8_t byteMask(std::uint8_t byte, char letter)
{
    return static_cast<std::uint8_t>(-static_cast<int>(byte == static_cast<std::uint8_t>(letter)));
}

// Complement of a nucleotide letter of either case (upper case), N for any
// other character. Clearing bit 5 turns a, c, g, t (and only them) into
// A, C, G, T.
inline char complementBase(char base)
{
    const auto upper = static_cast<std::uint8_t>(static_cast<std::uint8_t>(base) & 0xDF);
    const std::uint8_t a = byteMask(upper, 'A');
    const std::uint8_t c = byteMask(upper, 'C');
    const std::uint8_t g = byteMask(upper, 'G');
    const std::uint8_t t = byteMask(upper, 'T');
    const auto any = static_cast<std::uint8_t>(a | c | g | t);
    return static_cast<char>((a & 'T') | (c & 'G') | (g & 'C') | (t & 'A') | ('N' & ~any));
}

// Appends letters to a text, a line feed after every 60th.
class SixtyLetterLines {
public:
    explicit SixtyLetterLines(std::string& out) : out_(out) {}
    void put(char letter)
    {
        out_ += letter;
        if (++filled_ == kWidth) {
            out_ += '\n';
            filled_ = 0;
        }
    }
    // True when letters were put since the last line feed.
    bool lineOpen() const { return filled_ != 0; }

private:
    static constexpr int kWidth = 60;
    std::string& out_;
    int filled_ = 0;
};

}  // namespace common

#endif
