// Sites, directions, open frames, pairs and repaired proteins on small
// genomes, on both strands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "codingScan.h"
#include "frameshiftGene.h"
#include "locusPairs.h"
#include "refineRecord.h"
#include "synthetic_locus.h"

namespace {

struct RefinedLocus {
    SyntheticLocus locus;
    std::unique_ptr<MarkovMatrix> mat;
    CodingScan scan;
    RecordStrands strands;
    std::vector<ReportRow> rows;
};

// Runs the whole record analysis with one candidate: the gene's up part.
void Refine(const SyntheticLocus& locus, RefinedLocus* out)
{
    // Every later step reads out->locus.genome, the copy kept in out, not the caller's locus.
    out->locus = locus;
    out->mat = MakeSyntheticMatrix(locus.gene);
    BuildRecordStrands(out->locus.genome, &out->strands);
    BuildCodingScan(out->mat.get(), out->locus.genome.c_str(),
                    static_cast<int>(locus.genome.size()), &out->scan);
    RecordInput input;
    input.record = "chr";
    input.strands = &out->strands;
    input.scan = &out->scan;
    // The one candidate is the start codon, three letters in direct coordinates. On the reverse
    // strand geneBegin is the codon's highest coordinate, so it spans geneBegin - 2..geneBegin.
    // For example, an insertion gives n = 300 + 607 + 300 = 1207 and geneBegin 907, so the
    // candidate is 905..907 with strand -1. Forward gives 301..303 with strand +1.
    const long b = locus.reverse ? locus.geneBegin - 2 : locus.geneBegin;
    input.candidates.push_back({"chr_1", b, b + 2, locus.reverse ? -1 : 1});
    RecordCounts counts;
    // The record counts are not checked.
    out->rows = RefineRecord(input, ModelSettings(), &counts);
}

const ReportRow* FrameshiftRow(const RefinedLocus& r)
{
    // Only the first frameshift call is returned; nullptr means the planted shift was not called.
    for (const ReportRow& row : r.rows)
        if (row.verdict.call == Call::kFrameshift) return &row;
    return nullptr;
}

// Four cases cover insertion and deletion on each strand, each over three seeds, so every case is
// checked on three different genomes.
TEST(RefineLocus, SiteAndDirectionOnBothStrands)
{
    const struct {
        int direction;
        bool reverse;
    } cases[] = {{+1, false}, {-1, false}, {+1, true}, {-1, true}};
    for (const auto& c : cases) {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            RefinedLocus r;
            Refine(MakeSyntheticLocus(seed, c.direction, c.reverse), &r);
            const ReportRow* row = FrameshiftRow(r);
            ASSERT_NE(row, nullptr)
                << "direction " << c.direction << " reverse " << c.reverse << " seed " << seed;
            // The verdict's site is mapped through DirectPosition before it is compared with the
            // planted site, which is a direct coordinate.
            const long site = DirectPosition(r.strands, *row, row->verdict.site);
            EXPECT_LE(std::labs(site - r.locus.site), 3)
                << "site " << site << " planted " << r.locus.site;
            EXPECT_EQ(row->verdict.direction, c.direction);
            EXPECT_EQ(row->locus.strand, c.reverse ? '-' : '+');
            // Up frames are positive exactly on the forward strand; reverse-strand frames are
            // negative, as the open-frame test below shows.
            EXPECT_EQ(row->locus.up.frame > 0, !c.reverse);
            EXPECT_EQ(FrameChangeDirection(row->locus.up.frame, row->locus.down.frame),
                      c.direction);
        }
    }
}

TEST(RefineLocus, DirectionRuleOfFrameNumbers)
{
    // Forward frames cycling 1→2→3→1 give +1, and the reverse cycle -1→-2→-3→-1 also gives +1;
    // each opposite step gives -1.
    const int cases[][3] = {{1, 2, +1}, {2, 3, +1},   {3, 1, +1},   {2, 1, -1},   {3, 2, -1},
                            {1, 3, -1}, {-1, -2, +1}, {-3, -1, +1}, {-1, -3, -1}, {-2, -1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(FrameChangeDirection(c[0], c[1]), c[2]) << c[0] << " -> " << c[1];
}

// Translates whole codons only; one or two trailing letters are dropped.
std::string Translate(const std::string& dna)
{
    std::string protein;
    for (size_t i = 0; i + 3 <= dna.size(); i += 3) protein += TranslateCodon(dna.c_str() + i);
    return protein;
}

TEST(RefineLocus, RepairedProteinAtThePlantedSite)
{
    for (const bool reverse : {false, true}) {
        for (const int direction : {+1, -1}) {
            RefinedLocus r;
            Refine(MakeSyntheticLocus(1, direction, reverse), &r);
            const ReportRow* row = FrameshiftRow(r);
            ASSERT_NE(row, nullptr);
            LocusVerdict exact = row->verdict;
            // The gene is built at the planted site, not the found one, so the protein check does
            // not depend on the site error allowed above.
            exact.site =
                ReadingPosition(r.strands.strand[row->pair.strand], r.strands.length, r.locus.site);
            const StrandText& text = r.strands.strand[row->pair.strand];
            const CodingEvidence evidence(r.scan, reverse);
            const FrameshiftGene gene = MakeFrameshiftGene(text, evidence, row->pair, exact, 0.0);
            std::string expected = Translate(r.locus.gene);
            expected.pop_back();                     // the stop
            // The indel sits 300 letters into the gene, inside codon 100 counting ATG as codon 0,
            // so on a deletion that residue is expected as X.
            if (direction < 0) expected[100] = 'X';  // the codon that lost its letter
            const std::string protein = RepairedProtein(text, gene);
            // Only the protein's end is compared with the intact gene's translation, so any
            // residues before it are not checked.
            EXPECT_EQ(protein.substr(protein.size() - expected.size()), expected)
                << "reverse " << reverse;
        }
    }
}

// The letter-by-letter read of the prefix sums equals one range sum per
// letter, on both strands, in every frame, edges included.
TEST(CodingEvidence, LettersEqualOneLetterSums)
{
    RefinedLocus r;
    Refine(MakeSyntheticLocus(2, +1, false), &r);
    const long n = static_cast<long>(r.locus.genome.size());
    for (const bool reverse : {false, true}) {
        const CodingEvidence evidence(r.scan, reverse);
        for (int g = 1; g <= 3; ++g) {
            std::vector<double> odds;
            evidence.Letters(g, 1, n, &odds);
            // Letters must give exactly one value per letter from 1 to n.
            ASSERT_EQ(static_cast<long>(odds.size()), n);
            for (long y = 1; y <= n; ++y)
                ASSERT_EQ(odds[static_cast<size_t>(y - 1)], evidence.At(g, y)) << y;
            double sum = 0.0;
            for (long y = 200; y <= 700; ++y) sum += odds[static_cast<size_t>(y - 1)];
            // The prefix-sum range may differ from the summed letters by rounding, hence NEAR and
            // not EQ.
            EXPECT_NEAR(sum, evidence.Sum(g, 200, 700), 1e-9);
        }
    }
}

// Reverse-strand open frames carry the candidate lists' frame rule:
// -((n - end) mod 3) - 1, whatever the record's length modulo 3.
TEST(ReadingFrames, OpenFramesFollowTheCandidateFrameRule)
{
    std::mt19937 rng(3);
    // The three lengths cover each remainder modulo 3. For length 301, a reverse part ending at
    // 290 gives -((301 - 290) % 3) - 1 = -3; a forward part beginning at 5 gives (4 % 3) + 1 = 2.
    for (int length : {300, 301, 302}) {
        std::string seq;
        for (int i = 0; i < length; ++i) seq += "ACGT"[rng() % 4];
        RecordStrands strands;
        BuildRecordStrands(seq, &strands);
        for (int strand = 0; strand < 2; ++strand) {
            for (long y = 1; y <= length; y += 7) {
                OpenRegion region;
                // As y steps by 7, 1 + y % 3 cycles through frames 1 to 3; positions without an
                // open region are skipped.
                if (!OpenRegionAt(strands.strand[strand], 1 + y % 3, y, &region)) continue;
                const Part part = RegionPart(strands, strand, region, "p");
                const int expected =
                    strand == 0 ? (part.begin - 1) % 3 + 1 : -((length - part.end) % 3) - 1;
                ASSERT_EQ(part.frame, expected) << "length " << length << " strand " << strand;
                // region.end is the 1-based last letter of the stop, so its codon starts at index
                // end - 3.
                const std::string stop = strands.strand[strand].text.substr(region.end - 3, 3);
                EXPECT_TRUE(stop == "TAA" || stop == "TAG" || stop == "TGA") << stop;
                EXPECT_LE(region.begin, y + 2);
                EXPECT_GE(region.end, y);
            }
        }
    }
}

TEST(LocusPairs, PartnersAreStaggeredAndCountedOnce)
{
    // Frame 1: ATG AGC GGC TAA (1..12); frame 2: stop TGA at 2, open from 5
    // to its stop TAG at 14..16; frame 3 runs off the end.
    const std::string seq = "ATGAGCGGCTAACTAGCCC";
    RecordStrands strands;
    BuildRecordStrands(seq, &strands);
    const std::vector<Part> one = {{"a", 1, 12, 1}};
    const std::vector<Part> two = {{"a", 1, 12, 1}, {"a2", 4, 9, 1}};
    const std::vector<FramePair> pairs = PairsOfCandidates(strands, one);
    ASSERT_EQ(pairs.size(), 1u);
    EXPECT_EQ(pairs[0].up.frame, 1);
    EXPECT_EQ(pairs[0].down.frame, 2);
    EXPECT_EQ(pairs[0].down.begin, 5);
    EXPECT_EQ(pairs[0].down.end, 16);
    // The second candidate lies in the same frame-1 region and yields the same partner, so the
    // pair list must not grow.
    EXPECT_EQ(PairsOfCandidates(strands, two).size(), 1u);
}

}  // namespace
