// Where everything of one locus panel goes, in SVG pixels: the six frame
// curves over the locus and kFlank nt either side, the codon ticks and the
// two parts in their frame lanes, the site, and the genome-coordinate axis.
// The page's script only draws what this computes.
#ifndef REPORT_PANEL_GEOMETRY_H
#define REPORT_PANEL_GEOMETRY_H

#include <string>
#include <utility>
#include <vector>

#include "curveFile.h"
#include "lociFile.h"

// The fixed frame of every panel, in pixels. The curves' plot spans
// kCurveTop (value 1) to kCurveBottom (value 0); the six frame lanes follow,
// then the axis.
namespace panel_layout {
constexpr double kWidth = 760;
constexpr double kLeft = 46;
constexpr double kRight = 26;
constexpr double kCurveTop = 24;
constexpr double kCurveBottom = 134;
constexpr double kLaneTop = 144;
constexpr double kLaneHeight = 16;
constexpr double kAxisY = kLaneTop + 6 * kLaneHeight + 4;
constexpr double kHeight = kAxisY + 24;
constexpr long kFlank = 300;  // nt shown on either side of the locus
}  // namespace panel_layout

// Genome positions to x: nucleotide p covers [X(p - 0.5), X(p + 0.5)], the
// window [first, last] the width between left and right.
class GenomeScale {
public:
    GenomeScale(long first, long last, double left, double right);
    double X(double position) const;

private:
    double origin_;
    double pixelsPerBase_;
    double left_;
};

// A curve value (0..1, clamped) to its height above the curves' baseline
// kCurveBottom (y = kCurveBottom - height). Heights rather than y keep the
// page small: most frames are near 0 most of the time.
double CurveHeight(double value);

// Round-numbered positions (steps of 1, 2 or 5 times a power of ten) within
// [first, last], at most `most` of them (and at least one when first <= last).
std::vector<long> AxisPositions(long first, long last, int most);

struct PartBar {
    bool present = false;  // false: the locus has no such part
    bool outside = false;  // the part lies wholly outside the window
    double x1 = 0;
    double x2 = 0;
    int lane = 0;
    bool cutBefore = false;  // the part goes on left of the window
    bool cutAfter = false;   // ... right of the window
    std::string label;
};

struct PanelGeometry {
    long first = 0;  // the window, in record coordinates
    long last = 0;
    std::vector<double> curveX;
    std::vector<double> curveHeight[6];  // per lane (+1 +2 +3 -1 -2 -3)
    std::vector<double> stopX[6];
    std::vector<double> startX[6];
    PartBar parts[2];  // up, down
    double locusX1 = 0;
    double locusX2 = 0;
    bool hasSite = false;
    double siteX = 0;
    std::string siteLabel;                      // "site 17,888 (+1)"
    std::vector<std::pair<double, long>> axis;  // x and the position written there
};

// The window of a locus: its start..end (and site, when it has one) with
// kFlank nt either side, clipped to the record.
std::pair<long, long> PanelWindow(const Locus& locus, long recordLength);

// The panel of `locus` from its record's curve and sequence (upper case).
PanelGeometry LayOutPanel(const Locus& locus, const std::vector<CurvePoint>& curve,
                          const std::string& seq);

#endif
