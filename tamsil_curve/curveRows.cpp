// Curve rows from window likelihoods (see curveRows.h).
#include "curveRows.h"

#include <cmath>
#include <deque>

namespace {

void sSpreadColumn(std::vector<CurveRow>* rows, int f, int spread)
{
    const int n = static_cast<int>(rows->size());
    std::vector<float> original(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) original[i] = (*rows)[i].frame[f];
    std::deque<int> best;  // indices of decreasing values within the window
    int next = 0;
    for (int i = 0; i < n; ++i) {
        for (; next < n && next <= i + spread; ++next) {
            while (!best.empty() && original[best.back()] <= original[next]) best.pop_back();
            best.push_back(next);
        }
        while (best.front() < i - spread) best.pop_front();
        (*rows)[i].frame[f] = original[best.front()];
    }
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
