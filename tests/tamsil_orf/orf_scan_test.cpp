// Open reading frames: a hand-made sequence, frames for each record length
// modulo 3, start codon lists, and a brute-force enumeration on random
// sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "orfScan.h"

namespace {

std::vector<std::tuple<char, long, long, int>> sFlat(const std::vector<Orf>& orfs)
{
    std::vector<std::tuple<char, long, long, int>> flat;
    for (const Orf& o : orfs)
        flat.emplace_back(o.strand == Strand::kDirect ? 'D' : 'R', o.begin, o.end, o.frame);
    return flat;
}

OrfRules sRules(BeginRule begin, long minLength)
{
    OrfRules rules;
    rules.begin = begin;
    rules.minLength = minLength;
    return rules;
}

// 1 ATGAAATAG 9 | C | TTAGGGCAT 19 (reverse ORF ATG CCC TAA) | GG
const char kHandMade[] = "ATGAAATAGCTTAGGGCATGG";

TEST(ScanOrfs, HandMadeSequenceFromStartCodons)
{
    const std::vector<Orf> orfs = ScanOrfs(kHandMade, 21, sRules(BeginRule::kStartCodon, 9));
    // Direct ATG AAA TAG at 1..9; reverse strand CC ATG CCC TAA ..., its ORF
    // read from 19 down to 11.
    const std::vector<std::tuple<char, long, long, int>> expected = {{'D', 1, 9, 1},
                                                                     {'R', 11, 19, -3}};
    EXPECT_EQ(sFlat(orfs), expected);
}

TEST(ScanOrfs, HandMadeSequenceOpenFrames)
{
    const std::vector<Orf> orfs = ScanOrfs(kHandMade, 21, sRules(BeginRule::kOpenFrame, 1));
    // Direct strand: phase 0 ATG AAA TAG, then no stop; phase 1 begins with TGA
    // (no codon before it), then no stop; phase 2 GAA ATA GCT TAG (3..14).
    // Reverse strand CCATGCCCTAAGCTATTTCAT: phases 0 and 1 hold no stop, phase 2
    // ATG CCC TAA (19..11 on the direct strand), then no stop.
    const std::vector<std::tuple<char, long, long, int>> expected = {
        {'D', 1, 9, 1}, {'D', 3, 14, 3}, {'R', 11, 19, -3}};
    EXPECT_EQ(sFlat(orfs), expected);
}

TEST(ScanOrfs, MinimumLengthCountsTheStopCodon)
{
    EXPECT_EQ(ScanOrfs("ATGAAATAG", 9, sRules(BeginRule::kStartCodon, 9)).size(), 1u);
    EXPECT_EQ(ScanOrfs("ATGAAATAG", 9, sRules(BeginRule::kStartCodon, 10)).size(), 0u);
    // A stop with no codon before it is no ORF, even in open frames.
    EXPECT_EQ(ScanOrfs("TAGCC", 5, sRules(BeginRule::kOpenFrame, 1)).size(), 0u);
}

TEST(ScanOrfs, LowerCaseAndOtherLetters)
{
    // Lower case reads as upper case; an N makes a codon neither start nor stop.
    EXPECT_EQ(sFlat(ScanOrfs("atgaaatag", 9, sRules(BeginRule::kStartCodon, 1))),
              (std::vector<std::tuple<char, long, long, int>>{{'D', 1, 9, 1}}));
    EXPECT_TRUE(ScanOrfs("ANGAAATAG", 9, sRules(BeginRule::kStartCodon, 1)).empty());
    EXPECT_TRUE(ScanOrfs("ATGAAATNG", 9, sRules(BeginRule::kStartCodon, 1)).empty());
}

// A direct ORF ATG AAA TAA and a reverse one (TTA TTT CAT on the direct strand)
// planted in C's, for record lengths of each residue modulo 3.
TEST(ScanOrfs, FramesForEachRecordLengthModuloThree)
{
    struct Case {
        long length;
        long directAt;   // 0-based offset of the direct ORF
        long reverseAt;  // 0-based offset of the reverse ORF
        int directFrame;
        int reverseFrame;
    };
    // Reverse ORF of 9 nt at offset r: end = r + 9, frame -((N - end) mod 3) - 1.
    const Case cases[] = {
        {30, 0, 15, 1, -1}, {30, 1, 16, 2, -3}, {30, 2, 17, 3, -2},
        {31, 0, 15, 1, -2}, {31, 1, 16, 2, -1}, {31, 2, 17, 3, -3},
        {32, 0, 15, 1, -3}, {32, 1, 16, 2, -2}, {32, 2, 17, 3, -1},
    };
    for (const Case& c : cases) {
        std::string seq(static_cast<size_t>(c.length), 'C');
        seq.replace(static_cast<size_t>(c.directAt), 9, "ATGAAATAA");
        seq.replace(static_cast<size_t>(c.reverseAt), 9, "TTATTTCAT");
        const std::vector<std::tuple<char, long, long, int>> expected = {
            {'D', c.directAt + 1, c.directAt + 9, c.directFrame},
            {'R', c.reverseAt + 1, c.reverseAt + 9, c.reverseFrame}};
        EXPECT_EQ(sFlat(ScanOrfs(seq.c_str(), c.length, sRules(BeginRule::kStartCodon, 9))),
                  expected)
            << "length " << c.length << " offsets " << c.directAt << ", " << c.reverseAt;
    }
}

TEST(ParseStartCodons, AcceptsCodonListsAndRejectsTheRest)
{
    std::vector<std::string> codons;
    EXPECT_TRUE(ParseStartCodons("atg,Gtg", &codons));
    EXPECT_EQ(codons, (std::vector<std::string>{"ATG", "GTG"}));
    for (const char* bad : {"", "AT", "ATGC", "ATG,", ",ATG", "ANG", "ATG,TAA", "TGA"})
        EXPECT_FALSE(ParseStartCodons(bad, &codons)) << bad;
}

// Brute force: every position of a strand that may begin an ORF, walked to its
// stop codon one codon at a time.
struct Plain {
    std::string strand;
    std::vector<std::string> starts;

    std::string codon(size_t i) const { return strand.substr(i, 3); }
    bool isStop(size_t i) const
    {
        return codon(i) == "TAA" || codon(i) == "TAG" || codon(i) == "TGA";
    }
    bool isStart(size_t i) const
    {
        for (const std::string& s : starts)
            if (codon(i) == s) return true;
        return false;
    }
    bool mayBegin(size_t i, BeginRule rule) const
    {
        if (isStop(i)) return false;
        if (rule == BeginRule::kOpenFrame) return i < 3 || isStop(i - 3);
        if (!isStart(i)) return false;
        for (size_t j = i; j >= 3 && !isStop(j - 3); j -= 3)
            if (isStart(j - 3)) return false;
        return true;
    }
};

std::string sReverseComplement(const std::string& s)
{
    std::string rc(s.rbegin(), s.rend());
    for (char& c : rc) c = c == 'A' ? 'T' : c == 'T' ? 'A' : c == 'C' ? 'G' : c == 'G' ? 'C' : c;
    return rc;
}

std::vector<std::tuple<long, long, char, int>> sPlainOrfs(const std::string& seq,
                                                          const OrfRules& rules)
{
    std::vector<std::tuple<long, long, char, int>> orfs;
    const long n = static_cast<long>(seq.size());
    for (bool direct : {true, false}) {
        const Plain plain{direct ? seq : sReverseComplement(seq), rules.startCodons};
        for (size_t i = 0; i + 3 <= seq.size(); ++i) {
            if (!plain.mayBegin(i, rules.begin)) continue;
            size_t p = i;
            while (p + 3 <= seq.size() && !plain.isStop(p)) p += 3;
            if (p + 3 > seq.size() || static_cast<long>(p + 3 - i) < rules.minLength) continue;
            const long first = static_cast<long>(i), last = static_cast<long>(p + 2);
            if (direct)
                orfs.emplace_back(first + 1, last + 1, 'D', static_cast<int>(first % 3) + 1);
            else
                orfs.emplace_back(n - last, n - first, 'R',
                                  -static_cast<int>((n - (n - first)) % 3) - 1);
        }
    }
    std::sort(orfs.begin(), orfs.end());
    return orfs;
}

TEST(ScanOrfs, EqualsBruteForceOnRandomSequences)
{
    std::mt19937 rng(20261212);
    const char letters[] = "ACGTACGTACGTACGTacgtN";
    for (int trial = 0; trial < 300; ++trial) {
        const size_t length = 60 + static_cast<size_t>(trial % 3) + 3 * (rng() % 100);
        std::string seq(length, 'A');
        for (char& c : seq) c = letters[rng() % (sizeof letters - 1)];
        std::string upper = seq;
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        OrfRules rules =
            sRules(trial % 2 ? BeginRule::kOpenFrame : BeginRule::kStartCodon, 1 + trial % 40);
        if (trial % 5 == 0) rules.startCodons = {"ATG", "CTG"};
        std::vector<std::tuple<long, long, char, int>> got;
        for (const Orf& o : ScanOrfs(seq.c_str(), static_cast<long>(length), rules))
            got.emplace_back(o.begin, o.end, o.strand == Strand::kDirect ? 'D' : 'R', o.frame);
        ASSERT_EQ(got, sPlainOrfs(upper, rules)) << seq;
    }
}

}  // namespace
