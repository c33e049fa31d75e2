// Codon ticks: frames as the candidate lists number them, checked against the
// ORF scanner on random sequences, and the window's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "codonTicks.h"
#include "orfScan.h"

namespace {

bool Holds(const std::vector<long>& positions, long p)
{
    return std::binary_search(positions.begin(), positions.end(), p);
}

std::string RandomSequence(std::mt19937* random, size_t length)
{
    std::string seq(length, 'A');
    for (char& c : seq) c = "ACGT"[(*random)() % 4];
    return seq;
}

TEST(CodonTicks, LanesRunFromPlusOneToMinusThree)
{
    const int frames[] = {1, 2, 3, -1, -2, -3};
    for (int lane = 0; lane < 6; ++lane) EXPECT_EQ(FrameLane(frames[lane]), lane) << frames[lane];
}

TEST(CodonTicks, DirectAndReverseCodonsOfAShortSequence)
{
    // TAG at 1, ATG at 4, and reverse-strand codons: CTA at 9 (TAG read
    // backwards), CAT at 12 (ATG read backwards).
    const std::string seq = "TAGATGGGCTACATCC";
    const CodonTicks ticks = FindCodonTicks(seq, 1, static_cast<long>(seq.size()));
    const long length = static_cast<long>(seq.size());
    EXPECT_TRUE(Holds(ticks.stops[FrameLane(DirectFrame(1))], 1));
    EXPECT_TRUE(Holds(ticks.starts[FrameLane(DirectFrame(4))], 4));
    EXPECT_TRUE(Holds(ticks.stops[FrameLane(ReverseFrame(9 + 2, length))], 9));
    EXPECT_TRUE(Holds(ticks.starts[FrameLane(ReverseFrame(12 + 2, length))], 12));
    size_t all = 0;
    for (int lane = 0; lane < 6; ++lane)
        all += ticks.stops[lane].size() + ticks.starts[lane].size();
    EXPECT_EQ(all, 4u);
}

TEST(CodonTicks, OnlyCodonsWhollyInsideTheWindowAndOfPlainLetters)
{
    const std::string seq = "CCTAACCNTGACC";
    // TAA at 3..5: a window ending at 4 cuts it; NTG at 8 is no codon of either kind.
    const CodonTicks cut = FindCodonTicks(seq, 1, 4);
    const CodonTicks whole = FindCodonTicks(seq, 3, 5);
    const int lane = FrameLane(DirectFrame(3));
    EXPECT_TRUE(cut.stops[lane].empty());
    EXPECT_EQ(whole.stops[lane], std::vector<long>{3});
    const CodonTicks beyond = FindCodonTicks(seq, -50, 500);         // clipped to the record
    EXPECT_TRUE(Holds(beyond.stops[FrameLane(DirectFrame(9))], 9));  // TGA at 9
    EXPECT_FALSE(Holds(beyond.starts[FrameLane(DirectFrame(8))], 8));
}

// Every ORF the scanner finds ends at a stop tick of its own frame, begins at
// a start tick of its frame (start-codon rule), and holds no stop tick of its
// frame before its stop.
TEST(CodonTicks, AgreeWithTheOrfScannerOnRandomSequences)
{
    std::mt19937 random(13);
    OrfRules rules;
    rules.minLength = 30;
    for (int round = 0; round < 20; ++round) {
        const std::string seq = RandomSequence(&random, 600 + round);
        const long length = static_cast<long>(seq.size());
        const CodonTicks ticks = FindCodonTicks(seq, 1, length);
        const std::vector<Orf> orfs = ScanOrfs(seq.data(), length, rules);
        ASSERT_FALSE(orfs.empty());
        for (const Orf& orf : orfs) {
            const int lane = FrameLane(orf.frame);
            const bool direct = orf.strand == Strand::kDirect;
            const long stop = direct ? orf.end - 2 : orf.begin;
            const long start = direct ? orf.begin : orf.end - 2;
            EXPECT_TRUE(Holds(ticks.stops[lane], stop))
                << "round " << round << " orf " << orf.begin;
            EXPECT_TRUE(Holds(ticks.starts[lane], start))
                << "round " << round << " orf " << orf.begin;
            const auto& stops = ticks.stops[lane];
            const long inside = std::count_if(stops.begin(), stops.end(), [&](long p) {
                return p >= orf.begin && p + 2 <= orf.end && p != stop;
            });
            EXPECT_EQ(inside, 0) << "round " << round << " orf " << orf.begin;
        }
    }
}

}  // namespace
