// Curve rows from window likelihoods (see curveRows.h).
#include "curveRows.h"

#include <cmath>
#include <deque>

#include "proba.h"

namespace {

// Posterior of a coding hypothesis against the non-coding one alone, from
// the difference of their log10 likelihoods (finite for any difference).
float sAgainstNonCoding(double codingLog, double nonCodingLog, double prior) {
  const double odds = (nonCodingLog + std::log10(1.0 - prior)) - (codingLog + std::log10(prior));
  return static_cast<float>(1.0 / (1.0 + std::pow(10.0, odds)));
}

void sSpreadColumn(std::vector<CurveRow> *rows, int f, int spread) {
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

CurveRow WindowRow(const CodingScan &scan, int from, int to, double prior) {
  double L[kScanHypotheses];
  WindowLikelihoods(scan, from, to, L);
  CurveRow row;
  row.position = 0;
  for (int h = 0; h < 6; ++h) row.frame[h] = sAgainstNonCoding(L[h], L[kNonCodingHypothesis], prior);
  double P[kHypotheses];
  ProbaBayes(L, prior, P);
  row.nonCoding = static_cast<float>(P[6]);
  return row;
}

void SpreadFrameMaxima(std::vector<CurveRow> *rows, int spread) {
  if (spread <= 0) return;
  for (int f = 0; f < 6; ++f) sSpreadColumn(rows, f, spread);
}

std::vector<CurveRow> ComputeCurveRows(const CodingScan &scan, const CurveSettings &settings) {
  std::vector<CurveRow> rows;
  const int half = settings.window / 2;
  for (long long from = 1; from + settings.window - 1 <= scan.length; from += settings.step) {
    const int start = static_cast<int>(from);
    CurveRow row = WindowRow(scan, start, start + settings.window - 1, settings.prior);
    row.position = start + half;
    rows.push_back(row);
  }
  SpreadFrameMaxima(&rows, settings.spread);
  return rows;
}
