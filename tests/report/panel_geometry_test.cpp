// Genome and curve coordinates to SVG pixels, the axis, the panel's window,
// parts and site, and the JSON the page's script draws from.
#include <gtest/gtest.h>

#include "lociFile.h"
#include "panelData.h"
#include "panelGeometry.h"

namespace {

using namespace panel_layout;

// A row the parser rejects fails the test and shows the parser's message.
Locus MakeLocus(const std::string& row)
{
    Locus locus;
    std::string error;
    EXPECT_TRUE(ParseLocusRow(row, &locus, &error)) << error;
    return locus;
}

// Points every 12 nt starting at 6, all six frames at the same value.
std::vector<CurvePoint> FlatCurve(long length, float value)
{
    std::vector<CurvePoint> curve;
    for (long p = 6; p <= length; p += 12) {
        CurvePoint point;
        point.position = p;
        std::fill(point.frame, point.frame + 6, value);
        curve.push_back(point);
    }
    return curve;
}

TEST(PanelGeometry, GenomeScaleSpansTheWindowsNucleotides)
{
    // Each nucleotide covers 2 px here, and its left edge is at p - 0.5; 150 maps to 50 + (150 -
    // 100.5) * 2 = 149.
    const GenomeScale scale(101, 200, 50, 250);  // 100 nt over 200 px
    EXPECT_DOUBLE_EQ(scale.X(100.5), 50);
    EXPECT_DOUBLE_EQ(scale.X(200.5), 250);
    EXPECT_DOUBLE_EQ(scale.X(150), 149);  // the middle of nucleotide 150
    // A one-nucleotide window fills all 10 px, so its centre lands at 5.
    const GenomeScale one(7, 7, 0, 10);
    EXPECT_DOUBLE_EQ(one.X(7), 5);
}

TEST(PanelGeometry, CurveHeightsAreClampedToThePlot)
{
    // Height is proportional to the value; anything below 0 or above 1 is clamped to the plot.
    EXPECT_DOUBLE_EQ(CurveHeight(0), 0);
    EXPECT_DOUBLE_EQ(CurveHeight(1), kCurveBottom - kCurveTop);
    EXPECT_DOUBLE_EQ(CurveHeight(0.5), (kCurveBottom - kCurveTop) / 2);
    EXPECT_DOUBLE_EQ(CurveHeight(-3), 0);
    EXPECT_DOUBLE_EQ(CurveHeight(7), kCurveBottom - kCurveTop);
}

TEST(PanelGeometry, AxisPositionsAreRoundAndFew)
{
    struct Case {
        long first, last;
        int most;
        std::vector<long> expected;
    };
    // At most `most` round positions inside the window; for 1..4641652 with 8 allowed, steps of
    // 500000 would give nine, so steps of 1000000 give four.
    const Case cases[] = {
        {1, 10, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {1, 10, 4, {5, 10}},
        {17557, 18300, 8, {17600, 17700, 17800, 17900, 18000, 18100, 18200, 18300}},
        {12, 19, 3, {15}},
        {41, 44, 1, {41}},  // no round number inside: the window's first position
        {1, 4641652, 8, {1000000, 2000000, 3000000, 4000000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AxisPositions(c.first, c.last, c.most), c.expected) << c.first;
}

TEST(PanelGeometry, WindowIsTheLocusWithFlanksClippedToTheRecord)
{
    // The window is the locus span plus kFlank on each side; the parts, which reach further, do
    // not widen it, and the record's length of 1200 clips the right end.
    const Locus middle = MakeLocus(
        "chr\t+\t1000\t1100\tOVERLAPPING\tWEAK\ta\t500\t1100\t1\tb\t1000\t1600\t2\t1050\t+1\t4\tframeshift");
    EXPECT_EQ(PanelWindow(middle, 5000), std::make_pair(1000 - kFlank, 1100 + kFlank));
    EXPECT_EQ(PanelWindow(middle, 1200), std::make_pair(1000 - kFlank, 1200L));
    // Near the record's start the left end clips to 1, and a site of 0 is ignored.
    const Locus early =
        MakeLocus("chr\t-\t10\t40\t\t\ta\t1\t40\t-1\tb\t10\t90\t-2\t0\t0\t0.00\tuncertain");
    EXPECT_EQ(PanelWindow(early, 5000), std::make_pair(1L, 40 + kFlank));  // site 0 plays no part
}

TEST(PanelGeometry, PartsSiteAndCurvesOfALocus)
{
    const std::string seq(3000, 'C');
    const Locus locus = MakeLocus(
        "chr\t-\t1000\t1100\tCOMPENSATED\tSTRONG\tup\t900\t2500\t-1\tdown\t100\t200\t-3\t1050\t-1\t1.5\tuncertain");
    const PanelGeometry g = LayOutPanel(locus, FlatCurve(3000, 0.5f), seq);
    EXPECT_EQ(g.first, 700);
    EXPECT_EQ(g.last, 1400);
    // Built with the same bounds as the panel, so expected pixels go through the same arithmetic.
    const GenomeScale scale(700, 1400, kLeft, kWidth - kRight);
    // up: from its begin (inside) to past the window's right edge.
    EXPECT_TRUE(g.parts[0].present);
    // Frame -1 is lane 3 and frame -3 lane 5, following FrameLane's order 1, 2, 3, -1, -2, -3; x1
    // sits at the left edge of nucleotide 900.
    EXPECT_EQ(g.parts[0].lane, 3);
    EXPECT_DOUBLE_EQ(g.parts[0].x1, scale.X(899.5));
    EXPECT_DOUBLE_EQ(g.parts[0].x2, kWidth - kRight);
    EXPECT_FALSE(g.parts[0].cutBefore);
    EXPECT_TRUE(g.parts[0].cutAfter);
    // down: wholly left of the window, shown at its left edge.
    EXPECT_TRUE(g.parts[1].outside);
    EXPECT_TRUE(g.parts[1].cutAfter == false && g.parts[1].cutBefore);
    EXPECT_DOUBLE_EQ(g.parts[1].x1, kLeft);
    EXPECT_EQ(g.parts[1].lane, 5);
    EXPECT_TRUE(g.hasSite);
    EXPECT_DOUBLE_EQ(g.siteX, scale.X(1050));
    // The label groups digits and gives the site's frame.
    EXPECT_EQ(g.siteLabel, "site 1,050 (-1)");
    // Curve points of the window only, every frame at half height.
    ASSERT_FALSE(g.curveX.empty());
    EXPECT_GE(g.curveX.front(), kLeft);
    EXPECT_LE(g.curveX.back(), kWidth - kRight);
    for (int lane = 0; lane < 6; ++lane) {
        ASSERT_EQ(g.curveHeight[lane].size(), g.curveX.size());
        EXPECT_DOUBLE_EQ(g.curveHeight[lane][0], (kCurveBottom - kCurveTop) / 2);
    }
    for (int lane = 0; lane < 6; ++lane)
        EXPECT_TRUE(g.stopX[lane].empty());  // all C: no codon of note
}

TEST(PanelData, PixelTextKeepsOneDecimal)
{
    // One decimal at most, a trailing ".0" dropped; 0.04 prints as "0" and -12.25 as "-12.3".
    const std::pair<double, const char*> cases[] = {{12, "12"},        {12.54, "12.5"},
                                                    {0.04, "0"},       {-0.3, "-0.3"},
                                                    {-12.25, "-12.3"}, {99.96, "100"}};
    for (const auto& c : cases) EXPECT_EQ(PixelText(c.first), c.second) << c.first;
}

TEST(PanelData, JsonStringsCannotCloseTheScriptOrTheString)
{
    EXPECT_EQ(JsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(JsonString("</script>"), "\"\\u003c/script>\"");
    EXPECT_EQ(JsonString("tab\there"), "\"tab\\u0009here\"");
}

TEST(PanelData, PanelJsonHoldsOnlyThePartsPresentAndANullSiteWithoutOne)
{
    // The down part is NULL with site 0, so the JSON holds only the up part and a null site.
    const Locus one = MakeLocus(
        "chr\t+\t100\t200\tONLYPCOD\tWEAK\tup\t50\t250\t1\tNULL\t0\t0\t0\t0\t0\t0.00\tuncertain");
    const std::string json =
        PanelJson(LayOutPanel(one, FlatCurve(1000, 1), std::string(1000, 'A')));
    EXPECT_NE(json.find("\"site\":null"), std::string::npos);
    EXPECT_NE(json.find("\"which\":\"up\""), std::string::npos);
    EXPECT_EQ(json.find("\"which\":\"down\""), std::string::npos);
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
}

}  // namespace
