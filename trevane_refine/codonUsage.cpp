// Codon usage of a locus's two parts (see codonUsage.h).
#include "codonUsage.h"

#include <algorithm>
#include <cmath>

#include "genomeFasta.h"

namespace {

const double kDegrees = 63.0;  // 64 codons, one total

// Log-likelihood of counts under the frequencies of `model` (with one
// pseudo-count per codon).
double sLogLikelihood(const CodonCounts& counts, const CodonCounts& model)
{
    double total = 0.0;
    // One pseudo-count per codon is added to the total, so 64 codons that all count 0 give a total
    // of 64 and a frequency of 1/64 each.
    for (long n : model) total += static_cast<double>(n) + 1.0;
    double sum = 0.0;
    // Codons absent from `counts` add nothing, and the pseudo-count keeps every log finite even
    // where `model` counts 0.
    for (size_t k = 0; k < counts.size(); ++k)
        if (counts[k] > 0)
            sum += static_cast<double>(counts[k]) *
                   std::log((static_cast<double>(model[k]) + 1.0) / total);
    return sum;
}

}  // namespace

CodonCounts CountCodons(const StrandText& strand, int g, long from, long to)
{
    CodonCounts counts{};
    from = std::max(from, 1L);
    // The offset moves `from` to a letter of frame g: with ReadingFrameOf(from) = 3 and g = 1, ((1
    // - 3) % 3 + 3) % 3 = 1, so first = from + 1.
    const long first = from + ((g - ReadingFrameOf(from)) % 3 + 3) % 3;
    const std::string& text = strand.text;
    for (long y = first; y + 2 <= to && y + 2 <= static_cast<long>(text.size()); y += 3) {
        const int a = common::nucleotideCode(text[y - 1]);
        const int b = common::nucleotideCode(text[y]);
        const int c = common::nucleotideCode(text[y + 1]);
        // Codon index a*16 + b*4 + c is 0..63; a negative code skips the codon.
        if (a >= 0 && b >= 0 && c >= 0) ++counts[a * 16 + b * 4 + c];
    }
    return counts;
}

double CodonUsageContrast(const CodonCounts& a, const CodonCounts& b)
{
    CodonCounts pooled{};
    for (size_t k = 0; k < pooled.size(); ++k) pooled[k] = a[k] + b[k];
    // Each part fits its own frequencies at least as well as the pooled ones, so G grows with the
    // parts' difference.
    const double g = 2.0 * (sLogLikelihood(a, a) + sLogLikelihood(b, b) -
                            sLogLikelihood(a, pooled) - sLogLikelihood(b, pooled));
    // G minus the chi-square mean (63), divided by its standard deviation (sqrt of 126, about
    // 11.2): G = 63 gives 0, and G of about 74.2 gives 1.
    return (g - kDegrees) / std::sqrt(2.0 * kDegrees);
}

double PartsCodonContrast(const StrandText& strand, const FramePair& pair, long site)
{
    // The up part ends at the letter before the site, and the down part stops before the stop
    // codon's three letters.
    const CodonCounts up = CountCodons(strand, pair.up.frame, pair.up.begin, site - 1);
    const CodonCounts down = CountCodons(strand, pair.down.frame, site, pair.down.end - 3);
    return CodonUsageContrast(up, down);
}
