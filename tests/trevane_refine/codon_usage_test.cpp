// The codon usage contrast of a locus's two parts: which codons are
// counted, and how the contrast answers to the parts' usage and length.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "codonUsage.h"

namespace {

int Code(const char* codon)
{
    const std::string letters = "ACGT";
    return static_cast<int>(letters.find(codon[0]) * 16 + letters.find(codon[1]) * 4 +
                            letters.find(codon[2]));
}

StrandText Strand(const std::string& text)
{
    StrandText strand;
    strand.text = text;
    return strand;
}

TEST(CodonUsage, CountsTheFramesWholeCodonsInTheRange)
{
    const StrandText strand = Strand("ATGAAACCCNGGTTT");  // codons of frame 1: ATG AAA CCC NGG TTT
    const struct {
        int frame;
        long from, to;
        const char* codon;
        long count;
        long total;
    } cases[] = {
        {1, 1, 15, "AAA", 1, 4},  // NGG skipped
        {1, 2, 15, "ATG", 0, 3},  // counting starts at the frame's first codon from `from`
        {1, 1, 14, "TTT", 0, 3},  // a codon cut by `to` is not counted
        {2, 1, 15, "TGA", 1, 3},  // frame 2: TGA AAC CCN (skipped) GGT; TTT's last letters cut
        {3, -5, 9, "GAA", 1, 2},  // a range from before the text: GAA ACC
    };
    for (const auto& c : cases) {
        const CodonCounts counts = CountCodons(strand, c.frame, c.from, c.to);
        long total = 0;
        for (long n : counts) total += n;
        EXPECT_EQ(counts[Code(c.codon)], c.count) << c.frame << ' ' << c.from << ' ' << c.to;
        EXPECT_EQ(total, c.total) << c.frame << ' ' << c.from << ' ' << c.to;
    }
}

TEST(CodonUsage, ContrastGrowsWithTheDifferenceAndTheLength)
{
    CodonCounts mixed{}, same{}, other{}, otherLonger{};
    for (const char* c : {"GCT", "GCC", "AAA", "GAA"}) mixed[Code(c)] = same[Code(c)] = 25;
    for (const char* c : {"GCA", "GCG", "AAG", "GAG"}) other[Code(c)] = 25;
    for (size_t k = 0; k < other.size(); ++k) otherLonger[k] = 4 * other[k];
    const double none = CodonUsageContrast(mixed, same);
    EXPECT_LT(none, 0.0) << "the same usage scores below the chi-square mean";
    EXPECT_GT(CodonUsageContrast(mixed, other), none + 10.0);
    EXPECT_GT(CodonUsageContrast(mixed, otherLonger), CodonUsageContrast(mixed, other));
    EXPECT_DOUBLE_EQ(CodonUsageContrast(mixed, other), CodonUsageContrast(other, mixed));
}

TEST(CodonUsage, PartsReadEachFrameOnItsSideOfTheSite)
{
    // Up frame 1 from 1 to the site 181; down frame 2 from the site (its first
    // codon at 182) to its stop codon at 362..364.
    FramePair pair;
    pair.up = {1, 1, 200};
    pair.down = {2, 50, 364};
    std::string up, sameUsage = "G", otherUsage = "G";
    for (int i = 0; i < 60; ++i) up += (i % 2 ? "GCT" : "AAA");
    for (int i = 0; i < 60; ++i) sameUsage += (i % 2 ? "GCT" : "AAA");
    for (int i = 0; i < 60; ++i) otherUsage += (i % 2 ? "CTG" : "CGC");
    const auto text = [&](const std::string& down) { return up + down + "TAA"; };
    const double alike = PartsCodonContrast(Strand(text(sameUsage)), pair, 181);
    const double unlike = PartsCodonContrast(Strand(text(otherUsage)), pair, 181);
    CodonCounts sixty{};
    sixty[Code("AAA")] = sixty[Code("GCT")] = 30;
    EXPECT_DOUBLE_EQ(alike, CodonUsageContrast(sixty, sixty)) << "60 codons on each side";
    EXPECT_GT(unlike, alike + 5.0);
}

}  // namespace
