// The one-pass cut scan against the letter-by-letter sums of every cut.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cutScan.h"

namespace {

// Values that are multiples of 1/8: every sum is exact, so both scans must
// agree bit for bit, ties included (the first best cut wins).
std::vector<double> DyadicValues(std::mt19937* rng, size_t m)
{
    std::uniform_int_distribution<int> pick(-16, 16);
    std::vector<double> v(m);
    for (double& x : v) x = pick(*rng) / 8.0;
    return v;
}

TEST(CutScan, EqualsPlainSumsOnRandomRegions)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 2000; ++round) {
        const size_t m = 1 + rng() % 60;
        const std::vector<double> up = DyadicValues(&rng, m);
        const std::vector<double> down = DyadicValues(&rng, m);
        const BestCut fast = ScanBestCut(up, down);
        const BestCut plain = PlainBestCut(up, down);
        ASSERT_EQ(fast.cut, plain.cut) << "round " << round;
        ASSERT_EQ(fast.score, plain.score) << "round " << round;
    }
}

TEST(CutScan, RealValuesGiveTheBestScoreUpToRounding)
{
    std::mt19937 rng(5);
    std::normal_distribution<double> noise(0.0, 0.3);
    for (int round = 0; round < 500; ++round) {
        const size_t m = 1 + rng() % 400;
        std::vector<double> up(m), down(m);
        for (size_t i = 0; i < m; ++i) {
            up[i] = noise(rng);
            down[i] = noise(rng);
        }
        EXPECT_NEAR(ScanBestCut(up, down).score, PlainBestCut(up, down).score, 1e-9);
    }
}

TEST(CutScan, FindsAPlantedChangeAndHandlesEdges)
{
    // Up frame better on the first 30 letters, down frame on the rest.
    std::vector<double> up(50, -0.5), down(50, 0.5);
    for (int i = 0; i < 30; ++i) std::swap(up[i], down[i]);
    EXPECT_EQ(ScanBestCut(up, down).cut, 30);
    EXPECT_DOUBLE_EQ(ScanBestCut(up, down).score, 25.0);
    EXPECT_EQ(ScanBestCut({}, {}).cut, -1);
    EXPECT_EQ(PlainBestCut({}, {}).cut, -1);
    EXPECT_EQ(ScanBestCut({1.0}, {2.0}).cut, 0);
    // Only the letters both lists hold count.
    EXPECT_EQ(ScanBestCut({5.0, 5.0, 5.0}, {0.0, 0.0}).cut, 1);
}

}  // namespace
