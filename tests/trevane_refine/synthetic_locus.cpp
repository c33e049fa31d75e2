// Synthetic frameshifted gene and its matrix (see synthetic_locus.h).
#include "synthetic_locus.h"

#include <cstring>
#include <random>

#include "codage.h"
#include "proba.h"

namespace {

// None of these ten codons is a stop, so the gene stays open in frame from ATG to its final TAA.
const char* const kCodons[] = {"GCT", "GAA", "AAA", "CTG", "ATT",
                               "CGC", "GGC", "ACC", "CAG", "TTC"};
const int kGeneCodons = 200;
const int kFlank = 300;
// Letter 300 of the gene is the first letter of codon 100, counting ATG as codon 0.
const int kSiteOffset = 300;

std::string RandomText(std::mt19937* rng, int length)
{
    std::string s;
    for (int i = 0; i < length; ++i) s += "ACGT"[(*rng)() % 4];
    return s;
}

}  // namespace

std::string ReverseComplement(const std::string& s)
{
    std::string r(s.rbegin(), s.rend());
    for (char& c : r) c = c == 'A' ? 'T' : c == 'C' ? 'G' : c == 'G' ? 'C' : 'A';
    return r;
}

SyntheticLocus MakeSyntheticLocus(unsigned seed, int direction, bool reverse)
{
    std::mt19937 rng(seed);
    SyntheticLocus locus;
    locus.gene = "ATG";
    for (int i = 0; i < kGeneCodons; ++i) locus.gene += kCodons[rng() % 10];
    locus.gene += "TAA";
    std::string mutated = locus.gene;
    // An insertion puts C before gene index 300; a deletion removes that letter.
    if (direction > 0)
        mutated.insert(kSiteOffset, 1, 'C');
    else
        mutated.erase(kSiteOffset, 1);
    const std::string direct = RandomText(&rng, kFlank) + mutated + RandomText(&rng, kFlank);
    const long n = static_cast<long>(direct.size());
    locus.direction = direction;
    locus.reverse = reverse;
    locus.genome = reverse ? ReverseComplement(direct) : direct;
    // Forward gives 301. The reverse complement puts the gene's first base at n - kFlank, for
    // example 907 when an insertion makes n = 1207.
    locus.geneBegin = reverse ? n - kFlank : kFlank + 1;
    // Forward gives 300 + 300 + 1 = 601. Reverse complementing sends direct coordinate x to n - x
    // + 1, so 601 becomes n - 600.
    locus.site = reverse ? n - kFlank - kSiteOffset : kFlank + kSiteOffset + 1;
    return locus;
}

std::unique_ptr<MarkovMatrix> MakeSyntheticMatrix(const std::string& gene)
{
    std::unique_ptr<MarkovMatrix> mat(new MarkovMatrix());
    // The whole matrix is zeroed first, so any field not set below stays zero.
    std::memset(mat.get(), 0, sizeof(MarkovMatrix));
    std::strcpy(mat->version, kMatrixVersion);
    mat->codingLen = 3;
    mat->nonCodingLen = 2;
    mat->codingWords = Pow4(3);
    mat->nonCodingWords = Pow4(2);
    // Every coding word starts with a count of 1 in each phase, so no count is zero.
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < mat->codingWords; ++w) mat->occurences[p][w] = 1;
    // Each word of the gene, except those reaching into the stop, adds 20 at phase i % 3; for
    // example, ATG at i = 0 counts in phase 0.
    for (size_t i = 0; i + 3 <= gene.size() - 3; ++i)
        mat->occurences[i % 3][Codage(gene.c_str() + i, 3)] += 20;
    for (int w = 0; w < mat->nonCodingWords; ++w) mat->nonCodingOccurences[w] = 100;
    ComputeNegOccurences(mat->negOccurences, mat->occurences, 3);
    // ProbaCond runs last, after every count and the negative-strand table are in place.
    ProbaCond(mat.get());
    return mat;
}
