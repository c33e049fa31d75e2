// All the patterns of a run searched in one pass over a sequence.
//
// Each pattern that fits in one 64-bit word keeps the counter fields of the
// bit matcher (qvxBitMatcher.h), and several such patterns share a word side
// by side, as long as they use the same field width. After the shift that
// advances the fields, the lowest field of each pattern is cleared, so that
// no pattern receives the top field of the one below it. Each pattern's
// counter starts at 2^countBits - 1 - maxMismatch (a bias folded into the
// residue table), so its overflow bit rises exactly when the window has one
// mismatch too many or misses a strict position: a residue ends an
// occurrence of a pattern when the overflow bit of its last field is clear,
// one test per word for all its patterns. Patterns too wide for one word are
// searched one by one with the bit matcher.
#ifndef QVX_PACKED_MATCHER_H
#define QVX_PACKED_MATCHER_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "qvxBitMatcher.h"
#include "qvxPattern.h"

// One pattern inside a packed word.
struct PackedLane {
    int pattern;            // its number (0-based, file order)
    int size;               // its positions
    std::uint64_t lastBit;  // overflow bit of its last field
};

struct PackedWord {
    int shift;                   // field bits of its patterns
    int usedBits;                // bits taken by its patterns, from bit 0
    std::uint64_t keep;          // the fields kept by a shift: all but each pattern's lowest
    std::uint64_t overflowBits;  // the overflow bit of every field
    std::uint64_t lastBits;      // the overflow bits of the patterns' last fields
    std::vector<PackedLane> lanes;
};

// Words of one field width advanced together in one pass over a sequence.
struct PackedPass {
    int first;          // its first word
    int count;          // its words, 1 to 4
    std::size_t table;  // its rows in the table: one per residue byte, `count` entries each
};

struct PackedMatcher {
    std::vector<PackedWord> words;  // ordered by field width
    std::vector<PackedPass> passes;
    // Per residue byte and word: the mismatch adds of every pattern
    // position, plus each pattern's bias in its lowest field.
    std::vector<std::uint64_t> table;
    std::vector<BitMatcher> wide;   // patterns wider than one word
    std::vector<int> widePatterns;  // their numbers
};

// Packs the compiled patterns (in file order) for the alphabet kind.
PackedMatcher NewPackedMatcher(const std::vector<Pattern*>& patterns, int kind);

// Replaces hits with every occurrence of every pattern among the first
// `length` residues, ordered by start, then by pattern number.
void SearchPatterns(const PackedMatcher& matcher, const char* residues, int length, HitList& hits);

#endif
