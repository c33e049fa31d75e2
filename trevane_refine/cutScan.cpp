// Best frame-change cut (see cutScan.h).
#include "cutScan.h"

#include <cstddef>

BestCut ScanBestCut(const std::vector<double>& up, const std::vector<double>& down)
{
    BestCut best;
    const size_t m = up.size() < down.size() ? up.size() : down.size();
    // An empty region returns cut -1 and score 0.
    if (m == 0) return best;
    double score = 0.0;
    // S(0) reads every letter in the down frame.
    for (size_t i = 0; i < m; ++i) score += down[i];
    best.cut = 0;
    best.score = score;
    for (size_t j = 1; j < m; ++j) {
        // Moving the cut from j-1 to j moves letter j-1 from the down frame to the up frame.
        score += up[j - 1] - down[j - 1];
        // The strict comparison keeps the first of tied cuts.
        if (score > best.score) {
            best.cut = static_cast<long>(j);
            best.score = score;
        }
    }
    return best;
}

BestCut PlainBestCut(const std::vector<double>& up, const std::vector<double>& down)
{
    BestCut best;
    const size_t m = up.size() < down.size() ? up.size() : down.size();
    for (size_t j = 0; j < m; ++j) {
        double score = 0.0;
        for (size_t i = 0; i < j; ++i) score += up[i];
        for (size_t i = j; i < m; ++i) score += down[i];
        // cut < 0 accepts cut 0 whatever its score; an empty region leaves cut -1.
        if (best.cut < 0 || score > best.score) {
            best.cut = static_cast<long>(j);
            best.score = score;
        }
    }
    return best;
}
