/*
 * Serialises panel geometry and the fixed panel frame as JSON text for the page to embed in script
 * elements. PanelJson turns one PanelGeometry into one object. Curve points and codon ticks are
 * rounded to whole pixels, and other coordinates to one decimal by PixelText. JsonString escapes
 * every string, so no '<' appears literally inside the script. LayoutJson writes the panel_layout
 * constants.
 */
#include "panelData.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Whole pixels: the curves' and ticks' many points need no finer step.
std::string WholePixelList(const std::vector<double>& values)
{
    std::string text = "[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(std::lround(values[i]));
    }
    return text + ']';
}

// Always six inner lists in PanelGeometry's lane order, even when a lane is empty, e.g.
// [[40,41],[],[],[],[],[]].
std::string LaneLists(const std::vector<double> (&lanes)[6])
{
    std::string text = "[";
    for (int lane = 0; lane < 6; ++lane)
        text += (lane > 0 ? "," : "") + WholePixelList(lanes[lane]);
    return text + ']';
}

std::string PartJson(const char* which, const PartBar& bar)
{
    return "{\"which\":\"" + std::string(which) +
           "\",\"outside\":" + (bar.outside ? "true" : "false") + ",\"x1\":" + PixelText(bar.x1) +
           ",\"x2\":" + PixelText(bar.x2) + ",\"lane\":" + std::to_string(bar.lane) +
           ",\"cutBefore\":" + (bar.cutBefore ? "true" : "false") +
           ",\"cutAfter\":" + (bar.cutAfter ? "true" : "false") +
           ",\"label\":" + JsonString(bar.label) + "}";
}

// Absent parts are left out rather than written as null, so the list holds zero, one or two
// objects. The comma is written only when both parts are present.
std::string PartsJson(const PartBar (&parts)[2])
{
    std::string text = "[";
    if (parts[0].present) text += PartJson("up", parts[0]);
    if (parts[1].present)
        text += std::string(parts[0].present ? "," : "") + PartJson("down", parts[1]);
    return text + ']';
}

// Each tick becomes [x, position], with x to one decimal, e.g. [160.7,200].
std::string AxisJson(const std::vector<std::pair<double, long>>& axis)
{
    std::string text = "[";
    for (size_t i = 0; i < axis.size(); ++i)
        text += (i > 0 ? ",[" : "[") + PixelText(axis[i].first) + ',' +
                std::to_string(axis[i].second) + ']';
    return text + ']';
}

}  // namespace

// Rounds to tenths first, then splits. 12.46 gives 125 tenths, so "12.5"; 7.02 gives 70, so "7".
// For -0.3 (-3 tenths) whole is 0, and to_string(0) carries no sign, so the minus is added by
// hand, giving "-0.3".
std::string PixelText(double value)
{
    const long tenths = std::lround(value * 10);
    const long whole = tenths / 10;
    const long decimal = std::labs(tenths % 10);
    std::string text = (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (decimal != 0) text += '.' + std::to_string(decimal);
    return text;
}

std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '<' || u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string LayoutJson()
{
    using namespace panel_layout;
    // right is the plot's right edge, kWidth - kRight = 734, not the margin.
    return "{\"width\":" + PixelText(kWidth) + ",\"height\":" + PixelText(kHeight) +
           ",\"left\":" + PixelText(kLeft) + ",\"right\":" + PixelText(kWidth - kRight) +
           ",\"curveTop\":" + PixelText(kCurveTop) + ",\"curveBottom\":" + PixelText(kCurveBottom) +
           ",\"laneTop\":" + PixelText(kLaneTop) + ",\"laneHeight\":" + PixelText(kLaneHeight) +
           ",\"axisY\":" + PixelText(kAxisY) + "}";
}

std::string PanelJson(const PanelGeometry& g)
{
    // site is written as null when the locus has none, although siteLabel is still written.
    return "{\"x\":" + WholePixelList(g.curveX) + ",\"h\":" + LaneLists(g.curveHeight) +
           ",\"stops\":" + LaneLists(g.stopX) + ",\"starts\":" + LaneLists(g.startX) +
           ",\"parts\":" + PartsJson(g.parts) + ",\"locus\":[" + PixelText(g.locusX1) + ',' +
           PixelText(g.locusX2) + "],\"site\":" + (g.hasSite ? PixelText(g.siteX) : "null") +
           ",\"siteLabel\":" + JsonString(g.siteLabel) + ",\"axis\":" + AxisJson(g.axis) + "}";
}
