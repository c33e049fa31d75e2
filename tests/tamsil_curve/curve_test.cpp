// The coding scan against tamsil_score's own scoring of each window alone, and
// the genome frames of the curve on planted genes of all six frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "codage.h"
#include "codingScan.h"
#include "curveRows.h"
#include "matrix.h"
#include "proba.h"

namespace {

const char kBases[] = "ACGT";

std::string RandomDna(std::mt19937* rng, int n)
{
    std::string s(static_cast<size_t>(n), 'A');
    // Only A, C, G and T are drawn, and the fixed seeds make every run draw the same sequences.
    for (char& c : s) c = kBases[(*rng)() % 4];
    return s;
}

std::string ReverseComplement(std::string s)
{
    std::reverse(s.begin(), s.end());
    // The last branch maps everything that is not A, T or C to C. That is right for G, and
    // RandomDna produces only ACGT.
    for (char& c : s) c = c == 'A' ? 'T' : c == 'T' ? 'A' : c == 'C' ? 'G' : 'C';
    return s;
}

// A matrix read back through the library, so that the reverse-strand counts
// and the raised zero counts are those tamsil_score works with.
std::unique_ptr<MarkovMatrix> ReadBack(const MarkovMatrix& counts)
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(WriteMatrix(&counts, 1, f), 1);
    std::rewind(f);
    std::unique_ptr<MarkovMatrix> mat(new MarkovMatrix());
    EXPECT_EQ(ReadMatrix(mat.get(), 1, f), 1);
    std::fclose(f);
    ProbaCond(mat.get());
    return mat;
}

std::unique_ptr<MarkovMatrix> NewCounts(int k, int kn)
{
    std::unique_ptr<MarkovMatrix> m(new MarkovMatrix());
    // codingWords and nonCodingWords are the counts of all words of each length, 4^k; for example,
    // k = 5 gives 1024.
    std::snprintf(m->version, sizeof m->version, "%s", kMatrixVersion);
    m->codingLen = k;
    m->nonCodingLen = kn;
    m->codingWords = Pow4(k);
    m->nonCodingWords = Pow4(kn);
    return m;
}

TEST(CodingScan, WindowsEqualScoringEachWindowAlone)
{
    std::mt19937 rng(7);
    // Coding and non-coding lengths are (5, 4) and then (4, 5), so both orders of the two word
    // lengths are exercised.
    for (int lengths : {5, 4}) {
        std::unique_ptr<MarkovMatrix> counts = NewCounts(lengths, 9 - lengths);
        for (int p = 0; p < 3; ++p)
            for (int w = 0; w < counts->codingWords; ++w)
                counts->occurences[p][w] = static_cast<int>(rng() % 50);
        for (int w = 0; w < counts->nonCodingWords; ++w)
            counts->nonCodingOccurences[w] = static_cast<int>(rng() % 50);
        std::unique_ptr<MarkovMatrix> mat = ReadBack(*counts);
        // Lengths 400, 401 and 402 cover every residue modulo 3, on which ScanPhase depends
        // through n.
        for (int n : {400, 401, 402}) {
            const std::string seq = RandomDna(&rng, n);
            CodingScan scan;
            BuildCodingScan(mat.get(), seq.c_str(), n, &scan);
            for (int trial = 0; trial < 200; ++trial) {
                const int from = 1 + static_cast<int>(rng() % n);
                // Windows are 1-based and inclusive, up to 120 letters long and capped at n, so
                // some end exactly at the last letter.
                const int to = std::min(n, from + static_cast<int>(rng() % 120));
                const std::string text = seq.substr(from - 1, to - from + 1);
                double alone[kHypotheses];
                // A window of m letters holds m - wordLen + 1 words, all of which ProbaMarkov
                // scores from scratch.
                ProbaMarkov(text.c_str(), static_cast<int>(text.size()) - scan.wordLen + 1,
                            mat.get(), alone);
                double L[kScanHypotheses];
                WindowLikelihoods(scan, from, to, L);
                // Hypotheses 0 to 2 are compared with the direct phase ScanPhase gives, and 3 to 5
                // with 3 plus that phase. L[6] is compared with alone[6]; each must agree to
                // within 1e-9.
                for (int h = 0; h < 6; ++h) {
                    const int phase = ScanPhase(h, from, n);
                    EXPECT_NEAR(L[h], alone[h < 3 ? phase : 3 + phase], 1e-9)
                        << "n " << n << " from " << from << " h " << h;
                }
                EXPECT_NEAR(L[6], alone[6], 1e-9);
            }
        }
    }
}

// Genes drawn from a few codons, so that a 96-nt window tells their frame.
const char* const kGeneCodons[] = {"GCT", "GAA", "AAA", "CTG", "GGC", "ACC", "CGT", "CAG"};

std::string RandomGene(std::mt19937* rng, int codons)
{
    std::string g = "ATG";
    // A gene of `codons` codons is ATG, then codons - 2 drawn codons, then TAA; 200 codons make
    // 600 nt.
    for (int i = 1; i < codons - 1; ++i) g += kGeneCodons[(*rng)() % 8];
    return g + "TAA";
}

std::unique_ptr<MarkovMatrix> GeneModel(std::mt19937* rng)
{
    std::unique_ptr<MarkovMatrix> counts = NewCounts(4, 4);
    for (int g = 0; g < 40; ++g) {
        const std::string gene = RandomGene(rng, 200);
        // Coding words are counted in the phase i % 3 of their first base within the gene's
        // codons.
        for (size_t i = 0; i + 4 <= gene.size(); ++i)
            ++counts->occurences[i % 3][Codage(gene.c_str() + i, 4)];
    }
    const std::string background = RandomDna(rng, 30000);
    for (size_t i = 0; i + 4 <= background.size(); ++i)
        ++counts->nonCodingOccurences[Codage(background.c_str() + i, 4)];
    return ReadBack(*counts);
}

// Keeps the result in 0..2 even for a negative v, so Mod3(-1) is 2.
int Mod3(int v) { return ((v % 3) + 3) % 3; }

TEST(CurveRows, PlantedGenesAreHighInTheirGenomeFrame)
{
    std::mt19937 rng(11);
    std::unique_ptr<MarkovMatrix> mat = GeneModel(&rng);
    for (int residue = 0; residue < 3; ++residue) {
        // 3000, 3001 and 3002 cover each residue modulo 3, which shifts the reverse frames.
        const int n = 3000 + residue;
        for (int frame : {1, 2, 3, -1, -2, -3}) {
            std::string genome = RandomDna(&rng, n);
            const std::string gene = RandomGene(&rng, 300);
            const int len = static_cast<int>(gene.size());
            int begin = 1000;  // lowest coordinate of the gene
            if (frame > 0) {
                while (Mod3(begin - 1) + 1 != frame) ++begin;
                genome.replace(begin - 1, len, gene);
            } else {
                // the start codon's first base is the gene's highest coordinate
                while (-(Mod3(n - (begin + len - 1)) + 1) != frame) ++begin;
                genome.replace(begin - 1, len, ReverseComplement(gene));
            }
            CodingScan scan;
            BuildCodingScan(mat.get(), genome.c_str(), n, &scan);
            CurveSettings settings;
            const std::vector<CurveRow> rows = ComputeCurveRows(scan, settings);
            // Columns 0 to 2 are frames 1 to 3, and columns 3 to 5 are frames -1 to -3; frame -2
            // maps to 2 + 2 = 4.
            const int column = frame > 0 ? frame - 1 : 2 - frame;
            int checked = 0;
            for (const CurveRow& row : rows) {
                // Rows within 100 nt of either end of the gene are skipped, since their windows
                // can straddle its edge.
                if (row.position < begin + 100 || row.position > begin + len - 100) continue;
                ++checked;
                const float* best = std::max_element(row.frame, row.frame + 6);
                EXPECT_EQ(best - row.frame, column)
                    << "frame " << frame << " n " << n << " at " << row.position;
                EXPECT_GT(row.frame[column], 0.9f);
            }
            // At least 40 rows must have been checked, so the loop cannot pass without looking at
            // any row.
            EXPECT_GT(checked, 40);
        }
    }
}

TEST(CurveRows, SpreadTakesTheLargestValueWithinTheRadius)
{
    std::vector<CurveRow> rows(8);
    const float values[8] = {0.1f, 0.9f, 0.2f, 0.3f, 0.0f, 0.0f, 0.7f, 0.1f};
    for (int i = 0; i < 8; ++i) {
        rows[i].position = i;
        for (float& v : rows[i].frame) v = 0.0f;
        rows[i].frame[4] = values[i];
    }
    SpreadFrameMaxima(&rows, 2);
    // With radius 2, each row takes the maximum of rows i-2..i+2, clipped at the ends. Row 3 sees
    // rows 1..5, which include 0.9. Row 4 sees rows 2..6, where 0.7 is the largest. Other columns
    // stay 0.
    const float expected[8] = {0.9f, 0.9f, 0.9f, 0.9f, 0.7f, 0.7f, 0.7f, 0.7f};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(rows[i].frame[4], expected[i]) << i;
        EXPECT_EQ(rows[i].frame[0], 0.0f);
    }
}

TEST(CurveRows, SpreadEqualsTheLargestValueOfEachWindowTakenAlone)
{
    std::mt19937 rng(5);
    for (int n : {1, 2, 7, 50, 301}) {
        // Spread 0 must leave the rows unchanged, and spread 40 exceeds several of the lengths, so
        // clipping at both ends is exercised.
        for (int spread : {0, 1, 2, 3, 6, 40}) {
            std::vector<CurveRow> rows(static_cast<size_t>(n));
            for (CurveRow& row : rows)
                for (float& v : row.frame) v = static_cast<float>(rng() % 1000) / 1000.0f;
            const std::vector<CurveRow> original = rows;
            SpreadFrameMaxima(&rows, spread);
            for (int i = 0; i < n; ++i) {
                for (int f = 0; f < 6; ++f) {
                    // Starting at 0 is harmless because every drawn value lies in 0..0.999.
                    float best = 0.0f;
                    for (int j = std::max(0, i - spread); j <= std::min(n - 1, i + spread); ++j)
                        best = std::max(best, original[j].frame[f]);
                    ASSERT_EQ(rows[i].frame[f], best)
                        << "n " << n << " spread " << spread << " row " << i;
                }
            }
        }
    }
}

}  // namespace
