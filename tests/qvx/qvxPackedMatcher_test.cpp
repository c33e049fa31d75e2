#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "qvxMatcher.h"
#include "qvxPackedMatcher.h"
#include "qvxRandomPatterns.h"

namespace {

// Pattern sizes around the ones a word holds exactly (64 / field bits) show
// up often enough, beside short ones and ones many words wide.
int RandomSymbols(std::mt19937& random)
{
    const int draw = static_cast<int>(random() % 20);
    if (draw < 14) return 1 + static_cast<int>(random() % 14);
    if (draw < 18) return 15 + static_cast<int>(random() % 56);
    return 70 + static_cast<int>(random() % 60);
}

struct PatternSet {
    std::vector<Pattern> records;
    std::vector<Pattern*> pointers;
};

PatternSet RandomPatternSet(std::mt19937& random, const TestAlphabet& alphabet)
{
    const int count = random() % 4 == 0 ? 1 + static_cast<int>(random() % 30)
                                        : 1 + static_cast<int>(random() % 10);
    PatternSet set;
    set.records.resize(static_cast<std::size_t>(count));
    for (Pattern& pattern : set.records) {
        const int symbols = RandomSymbols(random);
        pattern.text = RandomPattern(random, alphabet.patternLetters, symbols);
        pattern.maxMismatch = RandomMaxMismatch(random, symbols);
        EXPECT_GT(CompilePattern(pattern, alphabet.kind), 0) << pattern.text;
        set.pointers.push_back(&pattern);
    }
    return set;
}

// Random residues with a few near-instances of the set's patterns planted.
std::string RandomSequence(std::mt19937& random, const TestAlphabet& alphabet,
                           const PatternSet& set)
{
    std::string residues =
        RandomResidues(random, alphabet.residues, static_cast<int>(random() % 300));
    const int planted = static_cast<int>(random() % 4);
    for (int k = 0; k < planted; ++k) {
        const Pattern& pattern = set.records[random() % set.records.size()];
        const unsigned spread = static_cast<unsigned>(std::max(pattern.maxMismatch, 0) % 8 + 3);
        const int changes = static_cast<int>(random() % spread);
        const std::size_t at = residues.empty() ? 0 : random() % residues.size();
        residues.insert(at,
                        NearInstance(random, pattern, alphabet.kind, alphabet.residues, changes));
    }
    return residues;
}

// All patterns searched at once must give exactly the window scan's
// occurrences of each pattern, ordered by start, then pattern.
TEST(SearchPatterns, SameHitsAsTheWindowScanOfEachPattern)
{
    std::mt19937 random(20261212);
    long total = 0;
    for (int round = 0; round < 2000; ++round) {
        const TestAlphabet& alphabet = TestAlphabets()[round % 3];
        PatternSet set = RandomPatternSet(random, alphabet);
        const PackedMatcher matcher = NewPackedMatcher(set.pointers, alphabet.kind);
        // One matcher over several sequences: nothing may leak from one to the next.
        for (int sequence = 0; sequence < 3; ++sequence) {
            const std::string residues = RandomSequence(random, alphabet, set);
            const int length = static_cast<int>(residues.size());
            std::vector<LetterMask> codes;
            EncodeSequence(residues.data(), length, codes, alphabet.kind);
            HitList expected;
            for (std::size_t p = 0; p < set.records.size(); ++p) {
                HitMap map(residues.size() + 1, 0);
                SearchPattern(codes, set.records[p], map, 1);
                for (int start = 0; start < length; ++start) {
                    if (map[start] != 0) expected.push_back(Hit{start, static_cast<int>(p)});
                }
            }
            std::sort(expected.begin(), expected.end(), [](const Hit& a, const Hit& b) {
                return a.start != b.start ? a.start < b.start : a.pattern < b.pattern;
            });

            HitList actual{Hit{-1, -1}};  // replaced, not appended to
            SearchPatterns(matcher, residues.data(), length, actual);
            ASSERT_EQ(actual.size(), expected.size()) << round << " " << residues;
            for (std::size_t k = 0; k < expected.size(); ++k) {
                ASSERT_EQ(actual[k].start, expected[k].start) << round << " hit " << k;
                ASSERT_EQ(actual[k].pattern, expected[k].pattern) << round << " hit " << k;
            }
            total += static_cast<long>(expected.size());
        }
    }
    EXPECT_GT(total, 5000);  // the draws produce plenty of occurrences to compare
}

// Patterns share a word only with patterns of the same field width, and a
// pattern wider than one word is searched on its own.
TEST(SearchPatterns, PackingOfWords)
{
    struct Case {
        std::vector<std::pair<int, int>> patterns;  // positions, mismatches
        std::size_t words;
        std::size_t wide;
    };
    const Case cases[] = {
        {{{8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}, {8, 1}}, 3, 0},
        {{{6, 1}, {6, 0}, {6, 1}, {6, 0}}, 2, 0},
        {{{32, 1}, {1, 1}}, 2, 0},
        {{{33, 1}, {64, 0}, {65, 0}}, 1, 2},
    };
    for (const Case& c : cases) {
        std::vector<Pattern> records(c.patterns.size());
        std::vector<Pattern*> pointers;
        for (std::size_t p = 0; p < records.size(); ++p) {
            records[p].text = std::string(static_cast<std::size_t>(c.patterns[p].first), 'A');
            records[p].maxMismatch = c.patterns[p].second;
            ASSERT_GT(CompilePattern(records[p], ALPHABET_PLAIN), 0);
            pointers.push_back(&records[p]);
        }
        const PackedMatcher matcher = NewPackedMatcher(pointers, ALPHABET_PLAIN);
        EXPECT_EQ(matcher.words.size(), c.words) << c.patterns.size() << " patterns";
        EXPECT_EQ(matcher.wide.size(), c.wide) << c.patterns.size() << " patterns";
    }
}

}  // namespace
