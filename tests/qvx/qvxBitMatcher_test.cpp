/*
 * Cross-checks the bit-parallel matcher against the plain window scan on random patterns and
 * residues. It also pins down how a pattern's size and mismatch limit set its word layout. For
 * each draw, the pattern is syntax-checked and compiled, the residues are encoded for
 * SearchPattern, and the same raw residues go to SearchPatternBits. The hit list from
 * SearchPatternBits is folded into a hit map, so both outputs can be compared bit for bit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "qvxBitMatcher.h"
#include "qvxMatcher.h"
#include "qvxRandomPatterns.h"

namespace {

// The bit-parallel search must mark exactly the starts of the window scan.
TEST(SearchPatternBits, SameHitsAsTheWindowScan)
{
    // A fixed seed makes every failing draw reproducible.
    std::mt19937 random(20240611);
    long total = 0;
    for (int round = 0; round < 3000; ++round) {
        const TestAlphabet& alphabet = TestAlphabets()[round % 3];
        // Mostly short patterns; some wide ones that span several words.
        const int symbols = round % 10 == 0 ? 20 + static_cast<int>(random() % 100)
                                            : 1 + static_cast<int>(random() % 14);
        Pattern pattern{};
        pattern.text = RandomPattern(random, alphabet.patternLetters, symbols);
        pattern.maxMismatch = RandomMaxMismatch(random, symbols);
        ASSERT_EQ(CheckPatternSyntax(pattern), 1) << pattern.text;
        ASSERT_GT(CompilePattern(pattern, alphabet.kind), 0) << pattern.text;

        std::string residues =
            RandomResidues(random, alphabet.residues, static_cast<int>(random() % 400));
        if (round % 2 == 0) {
            // Up to a couple of changes past the limit (huge limits are taken modulo 8).
            const unsigned spread = static_cast<unsigned>(std::max(pattern.maxMismatch, 0) % 8 + 3);
            const int changes = static_cast<int>(random() % spread);
            const std::size_t at = residues.empty() ? 0 : random() % residues.size();
            residues.insert(
                at, NearInstance(random, pattern, alphabet.kind, alphabet.residues, changes));
        }
        const int length = static_cast<int>(residues.size());
        std::vector<LetterMask> codes;
        EncodeSequence(residues.data(), length, codes, alphabet.kind);

        HitMap expected(length + 1, 0);
        // Bit 3 here and pattern index 3 below put both results on the same bit of the map.
        const int plain = SearchPattern(codes, pattern, expected, 1u << 3);
        const BitMatcher matcher = NewBitMatcher(pattern, alphabet.kind);
        HitList found;
        const int fast = SearchPatternBits(matcher, residues.data(), length, found, 3);
        HitMap actual(length + 1, 0);
        for (const Hit& hit : found) actual[hit.start] |= 1u << hit.pattern;
        ASSERT_EQ(fast, plain) << pattern.text << " " << pattern.maxMismatch << " " << residues;
        ASSERT_EQ(actual, expected)
            << pattern.text << " " << pattern.maxMismatch << " " << residues;
        total += plain;
    }
    EXPECT_GT(total, 1000);  // the draws produce plenty of occurrences to compare
}

TEST(SearchPatternBits, WordLayout)
{
    struct Case {
        int positions;
        int maxMismatch;
        int fieldBits;
        int words;
    };
    // The expected layouts fit positions times field bits into 64-bit words: 32 × 2 = 64 fills one
    // word, while 33 × 2 = 66 needs two. The field width grows with the limit up to 4 bits, and a
    // negative limit gets 1 bit like 0.
    const Case cases[] = {
        {12, 1, 2, 1}, {32, 1, 2, 1}, {33, 1, 2, 2},  {64, 0, 1, 1}, {65, 0, 1, 2},
        {10, 3, 3, 1}, {10, 4, 4, 1}, {5, 100, 4, 1}, {5, -4, 1, 1},
    };
    for (const Case& c : cases) {
        Pattern pattern{};
        pattern.text = std::string(static_cast<std::size_t>(c.positions), 'A');
        pattern.maxMismatch = c.maxMismatch;
        ASSERT_EQ(CompilePattern(pattern, ALPHABET_PLAIN), c.positions);
        const BitMatcher matcher = NewBitMatcher(pattern, ALPHABET_PLAIN);
        EXPECT_EQ(matcher.fieldBits, c.fieldBits) << c.positions << "/" << c.maxMismatch;
        EXPECT_EQ(matcher.words, c.words) << c.positions << "/" << c.maxMismatch;
    }
}

}  // namespace
