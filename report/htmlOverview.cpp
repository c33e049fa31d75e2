/*
 * Draws the genome overview as an inline SVG. There is one block per record that has a locus, in
 * the order of report.records, each with a name row and three tracks. Each locus gets one mark on
 * the track of its call. All blocks share one horizontal scale from position 1 to the longest
 * record, so bar lengths compare across records.
 */
#include "htmlOverview.h"

#include <algorithm>
#include <map>
#include <set>

#include "htmlSummary.h"
#include "htmlText.h"
#include "panelData.h"
#include "panelGeometry.h"

namespace {

constexpr double kBarLeft = 110;
constexpr double kBarRight = panel_layout::kWidth - 14;
constexpr double kNameHeight = 16;   // the record's name above its tracks
constexpr double kTrackHeight = 12;  // one track per call
constexpr double kBlockGap = 8;
// Each block is 16 + 3 × 12 + 8 = 60 units tall.
constexpr double kBlockHeight = kNameHeight + 3 * kTrackHeight + kBlockGap;
const char* const kTrackNames[] = {"frameshift", "uncertain", "neighbours"};

long LongestRecord(const std::vector<RecordEntry>& records)
{
    // Starts at 1 so the scale spans at least one position even when every length is 0.
    long longest = 1;
    for (const RecordEntry& r : records) longest = std::max(longest, r.length);
    return longest;
}

// The track of a call: frameshift, uncertain, then neighbours and any other word.
int TrackOf(const std::string& call)
{
    return call == "frameshift" ? 0 : call == "uncertain" ? 1 : 2;
}

double TrackMiddle(size_t block, int track)
{
    // Example: block 2, track 1 is centred at 2 × 60 + 16 + 12 × 1.5 = 154.
    return static_cast<double>(block) * kBlockHeight + kNameHeight + kTrackHeight * (track + 0.5);
}

double MarkPosition(const Locus& locus)
{
    // Example: a locus with no site spanning 100..201 is marked at 150.5.
    return locus.site > 0 ? static_cast<double>(locus.site)
                          : static_cast<double>(locus.start + locus.end) / 2.0;
}

std::string Mark(const Locus& locus, size_t index, double x, double y)
{
    const std::string number = std::to_string(index + 1);
    return "<a href=\"#p" + number + "\"><line class=\"mark " + CallClass(locus.call) + "\" x1=\"" +
           PixelText(x) + "\" x2=\"" + PixelText(x) + "\" y1=\"" + PixelText(y - 5) + "\" y2=\"" +
           PixelText(y + 5) + "\"><title>#" + number + " " + HtmlEscape(locus.record) + " " +
           GroupedNumber(locus.start) + "..." + GroupedNumber(locus.end) + " " +
           HtmlEscape(locus.call) + " (" + HtmlEscape(locus.fields[16]) + ")</title></line></a>\n";
}

std::string RecordBlock(const RecordEntry& record, size_t block, const GenomeScale& scale)
{
    const double top = static_cast<double>(block) * kBlockHeight;
    std::string svg = "<text class=\"record-name\" x=\"4\" y=\"" + PixelText(top + 12) + "\">" +
                      HtmlEscape(record.id) + " (" + GroupedNumber(record.length) + " nt)</text>\n";
    // Each of the three track bars starts at kBarLeft and ends at the scale's x for length + 0.5.
    const double width = scale.X(static_cast<double>(record.length) + 0.5) - kBarLeft;
    for (int track = 0; track < 3; ++track) {
        const double y = TrackMiddle(block, track);
        svg += "<text class=\"track-name\" x=\"" + PixelText(kBarLeft - 6) + "\" y=\"" +
               PixelText(y + 4) + "\">" + kTrackNames[track] +
               "</text><rect class=\"record\" x=\"" + PixelText(kBarLeft) + "\" y=\"" +
               PixelText(y - 1) + "\" width=\"" + PixelText(width) + "\" height=\"2\"/>\n";
    }
    return svg;
}

}  // namespace

void AppendOverview(const RunReport& report, std::string* html)
{
    std::set<std::string> withLoci;
    for (const Locus& l : report.loci) withLoci.insert(l.record);
    std::map<std::string, size_t> blockOf;  // records with loci only
    std::vector<const RecordEntry*> shown;
    for (const RecordEntry& r : report.records)
        if (withLoci.count(r.id) > 0 && blockOf.emplace(r.id, shown.size()).second)
            shown.push_back(&r);
    *html += "<section id=\"overview\"><h2>Genome overview</h2>\n";
    // Counts the records not drawn; the legend reports them when there are any.
    const size_t hidden = report.records.size() - shown.size();
    if (shown.empty()) {
        *html += "<p>No locus was found in this genome.</p></section>\n";
        return;
    }
    // The scale uses every record, drawn or not.
    const GenomeScale scale(1, LongestRecord(report.records), kBarLeft, kBarRight);
    const double height = kBlockHeight * static_cast<double>(shown.size());
    *html += "<p class=\"legend\">Each mark is a locus, linked to its panel; one track per call. " +
             (hidden > 0 ? GroupedNumber(static_cast<long>(hidden)) +
                               " record(s) without a locus are left out. "
                         : "") +
             "</p>\n<svg class=\"overview\" width=\"" + PixelText(panel_layout::kWidth) +
             "\" height=\"" + PixelText(height) + "\" viewBox=\"0 0 " +
             PixelText(panel_layout::kWidth) + ' ' + PixelText(height) + "\">\n";
    for (size_t block = 0; block < shown.size(); ++block)
        *html += RecordBlock(*shown[block], block, scale);
    for (size_t i = 0; i < report.loci.size(); ++i) {
        const Locus& locus = report.loci[i];
        // at throws std::out_of_range unless every locus names a record listed in report.records.
        const double y = TrackMiddle(blockOf.at(locus.record), TrackOf(locus.call));
        *html += Mark(locus, i, scale.X(MarkPosition(locus)), y);
    }
    *html += "</svg></section>\n";
}
