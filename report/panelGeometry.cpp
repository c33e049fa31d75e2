/*
 * Computes where each part of a locus panel goes, in pixels. LayOutPanel picks the window with
 * PanelWindow and builds one GenomeScale over it. It then fills a PanelGeometry: curve points
 * inside the window, codon ticks from the sequence, the two part bars clipped to the window, the
 * locus and site marks, and the axis ticks from AxisPositions. Every x value goes through that
 * single scale.
 */
#include "panelGeometry.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "codonTicks.h"
#include "htmlText.h"

using namespace panel_layout;

// The origin is first - 0.5, so the left edge of nucleotide first lands on left. For first 101,
// last 700 and 46..734 px, that is 600 nt over 688 px, about 1.147 px per base. max(1, ...) keeps
// the divisor at least 1 when last < first.
GenomeScale::GenomeScale(long first, long last, double left, double right)
    : origin_(static_cast<double>(first) - 0.5),
      pixelsPerBase_((right - left) / static_cast<double>(std::max(1L, last - first + 1))),
      left_(left)
{
}

double GenomeScale::X(double position) const
{
    return left_ + (position - origin_) * pixelsPerBase_;
}

double CurveHeight(double value)
{
    // Scales by the 110 px between kCurveTop and kCurveBottom: 0.5 gives 55, 1.7 gives 110, -0.2
    // gives 0.
    return std::min(1.0, std::max(0.0, value)) * (kCurveBottom - kCurveTop);
}

std::vector<long> AxisPositions(long first, long last, int most)
{
    std::vector<long> positions;
    if (first > last || most < 1) return positions;
    // Tries steps 1, 2, 5, 10, 20, 50, ... and keeps the first with at most `most` multiples in
    // [first, last], counted as last/s - (first-1)/s. For 101..700 and 8: step 50 gives 14-2=12,
    // step 100 gives 7-1=6, so the ticks are 200 to 700.
    long step = 1;
    for (long power = 1;; power *= 10) {
        const long candidates[] = {power, 2 * power, 5 * power};
        const long* fit = std::find_if(std::begin(candidates), std::end(candidates), [&](long s) {
            return (last / s) - ((first - 1) / s) <= most;
        });
        if (fit != std::end(candidates)) {
            step = *fit;
            break;
        }
    }
    for (long p = ((first + step - 1) / step) * step; p <= last; p += step) positions.push_back(p);
    // When no multiple of the step falls in the window, first itself becomes the single tick.
    if (positions.empty()) positions.push_back(first);
    return positions;
}

std::pair<long, long> PanelWindow(const Locus& locus, long recordLength)
{
    // Without a site (0) only start..end counts; a site widens the window to include it on either
    // side. Start 1000, end 1600, site 1800 on a 5,000 nt record gives 700..2100.
    // max(recordLength, 1) keeps last >= 1 for an empty sequence.
    const long low = locus.site > 0 ? std::min(locus.start, locus.site) : locus.start;
    const long high = std::max(locus.end, locus.site);
    return {std::max(1L, low - kFlank), std::min(std::max(recordLength, 1L), high + kFlank)};
}

namespace {

PartBar LayOutPart(const LocusPart& part, const GenomeScale& scale, long first, long last)
{
    PartBar bar;
    bar.present = part.present;
    if (!part.present) return bar;
    // A part is outside when it ends before first or begins after last, and its bar then collapses
    // to zero width at the nearer window edge. Otherwise x1..x2 spans the part's nucleotides
    // clipped to the window. cutBefore and cutAfter record each side's clipping.
    bar.outside = part.end < first || part.begin > last;
    bar.x1 = scale.X(static_cast<double>(std::max(part.begin, first)) - 0.5);
    bar.x2 = scale.X(static_cast<double>(std::min(part.end, last)) + 0.5);
    if (bar.outside)
        bar.x1 = bar.x2 = scale.X(part.end < first ? static_cast<double>(first) - 0.5
                                                   : static_cast<double>(last) + 0.5);
    bar.lane = FrameLane(part.frame);
    bar.cutBefore = part.begin < first;
    bar.cutAfter = part.end > last;
    bar.label = part.label;
    return bar;
}

void LayOutCurves(const std::vector<CurvePoint>& curve, const GenomeScale& scale, PanelGeometry* g)
{
    // Only the points in the index range PointsWithin returns for the window are laid out, each
    // with one height per lane.
    const auto range = PointsWithin(curve, g->first, g->last);
    for (size_t i = range.first; i < range.second; ++i) {
        g->curveX.push_back(scale.X(static_cast<double>(curve[i].position)));
        for (int lane = 0; lane < 6; ++lane)
            g->curveHeight[lane].push_back(CurveHeight(curve[i].frame[lane]));
    }
}

void LayOutTicks(const std::string& seq, const GenomeScale& scale, PanelGeometry* g)
{
    const CodonTicks ticks = FindCodonTicks(seq, g->first, g->last);
    for (int lane = 0; lane < 6; ++lane) {
        for (long p : ticks.stops[lane])
            g->stopX[lane].push_back(scale.X(static_cast<double>(p + 1)));
        for (long p : ticks.starts[lane])
            g->startX[lane].push_back(scale.X(static_cast<double>(p + 1)));
    }
}

}  // namespace

PanelGeometry LayOutPanel(const Locus& locus, const std::vector<CurvePoint>& curve,
                          const std::string& seq)
{
    PanelGeometry g;
    // The window is set first because the scale and every mark below depend on it.
    std::tie(g.first, g.last) = PanelWindow(locus, static_cast<long>(seq.size()));
    const GenomeScale scale(g.first, g.last, kLeft, kWidth - kRight);
    LayOutCurves(curve, scale, &g);
    LayOutTicks(seq, scale, &g);
    g.parts[0] = LayOutPart(locus.up, scale, g.first, g.last);
    g.parts[1] = LayOutPart(locus.down, scale, g.first, g.last);
    g.locusX1 = scale.X(static_cast<double>(locus.start) - 0.5);
    g.locusX2 = scale.X(static_cast<double>(locus.end) + 0.5);
    g.hasSite = locus.site > 0;
    // siteX is computed even without a site. hasSite makes PanelJson write null instead.
    g.siteX = scale.X(static_cast<double>(locus.site));
    g.siteLabel = "site " + GroupedNumber(locus.site) + " (" + locus.direction + ")";
    // Up to eight axis labels, each at the centre of its nucleotide, since nucleotide p spans X(p
    // ± 0.5).
    for (long p : AxisPositions(g.first, g.last, 8))
        g.axis.emplace_back(scale.X(static_cast<double>(p)), p);
    return g;
}
