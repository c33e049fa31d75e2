// Curve rows from window likelihoods (see curveRows.h).
#include "curveRows.h"

#include <algorithm>
#include <cmath>

namespace {

// Sliding maximum by blocks of the window's width (van Herk / Gil-Werman):
// with the column padded by `spread` lowest values on each side, every
// window of 2 * spread + 1 values spans at most two blocks, so its maximum
// is the larger of the running maximum from its first value to the end of
// that block and the one from the start of the next block to its last value.
// Three passes, whatever the spread.
void sSpreadColumn(std::vector<CurveRow>* rows, int f, int spread)
{
    const size_t n = rows->size();
    const size_t r = static_cast<size_t>(spread);
    const size_t width = 2 * r + 1;
    const size_t m = n + 2 * r;
    std::vector<float> padded(m, -1.0f);
    for (size_t i = 0; i < n; ++i) padded[i + r] = (*rows)[i].frame[f];
    std::vector<float> fromBlockStart(m), toBlockEnd(m);
    for (size_t k = 0; k < m; ++k)
        fromBlockStart[k] = k % width == 0 ? padded[k] : std::max(fromBlockStart[k - 1], padded[k]);
    for (size_t k = m; k-- > 0;)
        toBlockEnd[k] = (k % width == width - 1 || k == m - 1)
                            ? padded[k]
                            : std::max(toBlockEnd[k + 1], padded[k]);
    for (size_t i = 0; i < n; ++i)
        (*rows)[i].frame[f] = std::max(toBlockEnd[i], fromBlockStart[i + 2 * r]);
}

}  // namespace

// odds[h] = the prior odds of coding times the likelihood ratio of frame h
// against non-coding. A frame's value is its posterior against non-coding
// alone, odds / (1 + odds); the non-coding value is the seven-way posterior
// with the prior shared among the six frames, 1 / (1 + sum(odds) / 6). An
// infinite or zero odds gives 1 or 0, never a division by zero.
CurveRow WindowRow(const CodingScan& scan, int from, int to, double prior)
{
    static const double kLn10 = std::log(10.0);
    double L[kScanHypotheses];
    WindowLikelihoods(scan, from, to, L);
    const double logPriorOdds = std::log10(prior / (1.0 - prior));
    CurveRow row;
    row.position = 0;
    double oddsSum = 0.0;
    for (int h = 0; h < 6; ++h) {
        const double odds = std::exp((L[h] - L[kNonCodingHypothesis] + logPriorOdds) * kLn10);
        row.frame[h] = std::isinf(odds) ? 1.0f : static_cast<float>(odds / (1.0 + odds));
        oddsSum += odds;
    }
    row.nonCoding = static_cast<float>(1.0 / (1.0 + oddsSum / 6.0));
    return row;
}

void SpreadFrameMaxima(std::vector<CurveRow>* rows, int spread)
{
    if (spread <= 0) return;
    for (int f = 0; f < 6; ++f) sSpreadColumn(rows, f, spread);
}

std::vector<CurveRow> ComputeCurveRows(const CodingScan& scan, const CurveSettings& settings)
{
    std::vector<CurveRow> rows;
    const int half = settings.window / 2;
    for (long long from = 1; from + settings.window - 1 <= scan.length; from += settings.step) {
        const int start = static_cast<int>(from);
        CurveRow row = WindowRow(scan, start, start + settings.window - 1, settings.prior);
        row.position = start + half;
        rows.push_back(row);
    }
    return rows;
}
