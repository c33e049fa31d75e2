// Coding odds of letter ranges (see codingEvidence.h).
#include "codingEvidence.h"

double CodingEvidence::Sum(int g, long from, long to) const
{
    if (to < from) return 0.0;
    const long n = scan_.length;
    const long lo = reverse_ ? n + 1 - to : from;
    const long hi = reverse_ ? n + 1 - from : to;
    const int h = reverse_ ? 2 + g : g - 1;
    // The word starting at w predicts its last letter w + len - 1.
    const int k = scan_.mat->codingLen;
    const int kn = scan_.mat->nonCodingLen;
    const double coding =
        WordTermSum(scan_, h, static_cast<int>(lo - k + 1), static_cast<int>(hi - k + 1));
    const double nonCoding = WordTermSum(scan_, kNonCodingHypothesis, static_cast<int>(lo - kn + 1),
                                         static_cast<int>(hi - kn + 1));
    return coding - nonCoding;
}

void CodingEvidence::Letters(int g, long from, long to, std::vector<double>* odds) const
{
    odds->clear();
    if (to < from) return;
    odds->reserve(static_cast<size_t>(to - from + 1));
    const int h = reverse_ ? 2 + g : g - 1;
    const long k = scan_.mat->codingLen;
    const long kn = scan_.mat->nonCodingLen;
    const std::vector<double>& coding = scan_.prefix[h];
    const std::vector<double>& nonCoding = scan_.prefix[kNonCodingHypothesis];
    const long words = static_cast<long>(coding.size()) - 1;
    for (long y = from; y <= to; ++y) {
        const long x = reverse_ ? scan_.length + 1 - y : y;
        // Letter x is predicted by the coding word at x - k + 1 and the non-coding word at x - kn + 1.
        const long w = x - k + 1;
        const long wn = x - kn + 1;
        if (w < 1 || wn < 1 || w > words || wn > words) {
            odds->push_back(At(g, y));
            continue;
        }
        odds->push_back((coding[w] - coding[w - 1]) - (nonCoding[wn] - nonCoding[wn - 1]));
    }
}
