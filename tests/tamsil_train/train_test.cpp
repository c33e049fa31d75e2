// Word counting by phase, and matrix files written whole or not at all.
#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "codage.h"
#include "matrixOutput.h"
#include "selfTraining.h"
#include "wordCounts.h"

namespace {

// The count totals checked below start from this matrix, so ClearMatrix must leave every count at
// zero.
std::unique_ptr<MarkovMatrix> sMatrix(int k, int kn)
{
    std::unique_ptr<MarkovMatrix> mat(new MarkovMatrix());
    ClearMatrix(mat.get(), k, kn);
    return mat;
}

TEST(CountCodingWords, PhaseOfTheFirstLetterAndSkippedLetters)
{
    auto mat = sMatrix(2, 1);
    // AC CG GT TA AC start at 0..4: phases 0 1 2 0 1.
    EXPECT_EQ(CountCodingWords(mat.get(), "ACGTAC", 6), 5);
    // Lower case counts; the N ends the word run, the phase keeps counting:
    // ac at 0 (phase 0), gt at 3 (phase 0), ta at 4 (phase 1).
    EXPECT_EQ(CountCodingWords(mat.get(), "acNgta", 6), 3);
    // Both calls above add into one table. AC at 0 and 4 in the first call and at 0 in the second
    // gives phase counts 2, 1, 0.
    const int AC = Codage("AC", 2), CG = Codage("CG", 2), GT = Codage("GT", 2),
              TA = Codage("TA", 2);
    struct Expected {
        int word;
        int phase[3];
    };
    const Expected expected[] = {
        {AC, {2, 1, 0}}, {CG, {0, 1, 0}}, {GT, {1, 0, 1}}, {TA, {1, 1, 0}}};
    long total = 0;
    for (const Expected& e : expected)
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(mat->occurences[p][e.word], e.phase[p]) << e.word << " phase " << p;
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < 16; ++w) total += mat->occurences[p][w];
    // 8 = 5 + 3, so no word containing N was counted.
    EXPECT_EQ(total, 8);
}

TEST(CountNonCodingWords, EveryWordAsRead)
{
    // 6 windows fit in 8 letters; the last, gtN, is skipped and the lower-case ones are counted.
    auto mat = sMatrix(6, 3);
    EXPECT_EQ(CountNonCodingWords(mat.get(), "AAAAcgtN", 8), 5);  // AAA AAA AAC ACG CGT
    EXPECT_EQ(mat->nonCodingOccurences[Codage("AAA", 3)], 2);
    EXPECT_EQ(mat->nonCodingOccurences[Codage("CGT", 3)], 1);
    // Two letters are shorter than the word length of 3, so nothing is counted.
    EXPECT_EQ(CountNonCodingWords(mat.get(), "AC", 2), 0);
}

// One gene between two flanks of C's, on either strand: the only candidate,
// so round 1 trains on it alone and on both strands of the flanks.
TEST(SelfTrain, FirstRoundCountsTheGeneAndBothStrandsOfTheRest)
{
    // The gene has 3 + 60 = 63 letters. The stop codon TAA belongs to neither count, which is why
    // codingNt is 63 and nonCodingNt is 60, the two flanks of 30.
    std::string gene = "ATG";
    for (int i = 0; i < 20; ++i) gene += "GCT";
    const std::string flank(30, 'C');
    const std::string direct = flank + gene + "TAA" + flank;
    std::string reverse(direct.rbegin(), direct.rend());
    for (char& c : reverse)
        c = c == 'A' ? 't' : c == 'T' ? 'a' : c == 'C' ? 'g' : 'c';  // lower case too
    auto expected = sMatrix(2, 2);
    CountCodingWords(expected.get(), gene.data(), static_cast<long>(gene.size()));
    // Each strand of the flanks is counted twice, once per flank. The C flank reads as G's on the
    // other strand.
    for (const char* f : {"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG"})
        for (int twice = 0; twice < 2; ++twice) CountNonCodingWords(expected.get(), f, 30);

    SelfTrainingSettings settings;
    settings.codingLen = settings.nonCodingLen = 2;
    // The candidate and seed lengths equal the gene plus its stop codon, 66 letters.
    settings.candidateLength = settings.seedLength = static_cast<long>(gene.size()) + 3;
    settings.maxRounds = 1;
    for (const std::string& record : {direct, reverse}) {
        const std::vector<GenomeRecord> records = {
            MakeGenomeRecord("r", record.data(), static_cast<long>(record.size()))};
        // The counts start with lengths 1 and 1. The 16-word comparison below holds only if
        // SelfTrain sets the matrix up from the settings.
        auto counts = sMatrix(1, 1);
        std::vector<RoundReport> rounds;
        bool stable = true;
        std::string error;
        ASSERT_TRUE(SelfTrain(
            records, settings, [&](const RoundReport& r) { rounds.push_back(r); }, counts.get(),
            &stable, &error))
            << error;
        ASSERT_EQ(rounds.size(), 1u);
        EXPECT_EQ(rounds[0].genes, 1);
        EXPECT_EQ(rounds[0].codingNt, 63);
        EXPECT_EQ(rounds[0].nonCodingNt, 60);
        for (int w = 0; w < 16; ++w) {
            EXPECT_EQ(counts->nonCodingOccurences[w], expected->nonCodingOccurences[w]) << w;
            for (int p = 0; p < 3; ++p)
                EXPECT_EQ(counts->occurences[p][w], expected->occurences[p][w]) << w;
        }
    }
}

// Each test gets a fresh directory from mkdtemp, removed whole in TearDown. entries() lists its
// names without . and .., in no set order, so tests compare only counts or single names.
class MatrixFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/tamsil_train_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        DIR* d = opendir(dir_.c_str());
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                names.push_back(e->d_name);
        closedir(d);
        return names;
    }

    std::string dir_;
};

TEST_F(MatrixFileTest, TextAndBinaryReadBackEqual)
{
    auto mat = sMatrix(3, 2);
    CountCodingWords(mat.get(), "ATGGCTAAAGGTTGACCA", 18);
    CountNonCodingWords(mat.get(), "TTTTACGAT", 9);
    for (bool ascii : {true, false}) {
        // Lengths 3 and 2 mean 64 coding and 16 non-coding words per table.
        const std::string path = dir_ + (ascii ? "/m.txt" : "/m.bin");
        std::string error;
        ASSERT_TRUE(WriteMatrixFile(mat.get(), ascii, path, &error)) << error;
        FILE* f = std::fopen(path.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        auto back = sMatrix(1, 1);
        ASSERT_EQ(ReadMatrix(back.get(), ascii, f), 1);
        std::fclose(f);
        EXPECT_EQ(back->codingLen, 3);
        EXPECT_EQ(back->nonCodingLen, 2);
        // Reading raises zero counts to 1.
        for (int p = 0; p < 3; ++p)
            for (int w = 0; w < 64; ++w)
                ASSERT_EQ(back->occurences[p][w], std::max(1, mat->occurences[p][w]));
        for (int w = 0; w < 16; ++w)
            ASSERT_EQ(back->nonCodingOccurences[w], std::max(1, mat->nonCodingOccurences[w]));
    }
    // The two entries are m.txt and m.bin themselves.
    EXPECT_EQ(entries().size(), 2u);  // no temporary file left
}

TEST_F(MatrixFileTest, FailureLeavesNothingAndKeepsTheTarget)
{
    auto mat = sMatrix(6, 5);
    std::string error;
    // The parent directory does not exist, so nothing can be created.
    EXPECT_FALSE(WriteMatrixFile(mat.get(), false, dir_ + "/absent/m", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // A target that cannot be replaced: a non-empty directory.
    ASSERT_EQ(mkdir((dir_ + "/target").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir_ + "/target/inside").c_str(), 0755), 0);
    EXPECT_FALSE(WriteMatrixFile(mat.get(), true, dir_ + "/target", &error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    // Only the directory made above remains: no temporary file and no changed target.
    EXPECT_EQ(entries(), std::vector<std::string>{"target"});
    // Invalid word lengths: WriteMatrix refuses, the temporary file goes.
    mat->codingLen = 9;
    EXPECT_FALSE(WriteMatrixFile(mat.get(), false, dir_ + "/m", &error));
    EXPECT_EQ(entries(), std::vector<std::string>{"target"});
}

}  // namespace
