/*
 * Builds the loci table and the panel section of the HTML report by appending text to one string.
 * Row n carries id r<n> and links to #p<n>, the id of panel n, whose heading links back, so both
 * loops number loci alike from 1. Each panel writes an svg with no content, sized from
 * panel_layout, next to its geometry JSON and a definition list of the locus' values. Text taken
 * from the report goes through HtmlEscape.
 */
#include "htmlLoci.h"

#include <set>

#include "htmlSummary.h"
#include "htmlText.h"
#include "panelData.h"
#include "panelGeometry.h"

namespace {

const char kNoLocus[] =
    "<p class=\"no-loci\">No locus was found in this genome: there is no frameshift to show.</p>\n";

bool IsNumberColumn(const std::string& name)
{
    // Columns named here are marked as text; any other column name, including ones not listed, is
    // marked as a number.
    static const std::set<std::string> text = {"record",   "strand",     "kind", "strength",
                                               "up_label", "down_label", "call"};
    return text.count(name) == 0;
}

std::string PartText(const LocusPart& part)
{
    if (!part.present) return "none";
    return HtmlEscape(part.label) + ", " + GroupedNumber(part.begin) + "..." +
           GroupedNumber(part.end) + ", frame " + (part.frame > 0 ? "+" : "") +
           std::to_string(part.frame);
}

// valueHtml is inserted as given, so callers escape any report text in it first; name is written
// unchanged.
void AppendNumber(const char* name, const std::string& valueHtml, std::string* html)
{
    *html += std::string("<dt>") + name + "</dt><dd>" + valueHtml + "</dd>";
}

void AppendNumbers(const Locus& l, std::string* html)
{
    *html += "<dl class=\"numbers\">";
    // A site of 0 or below shows "none".
    AppendNumber("site", l.site > 0 ? GroupedNumber(l.site) : "none", html);
    AppendNumber("direction", HtmlEscape(l.direction), html);
    // Each locus' fields must hold at least 17 entries for this index.
    AppendNumber("score", HtmlEscape(l.fields[16]), html);
    AppendNumber("call",
                 "<span class=\"key " + CallClass(l.call) + "\">" + HtmlEscape(l.call) + "</span>",
                 html);
    AppendNumber("kind", HtmlEscape(l.kind), html);
    AppendNumber("strength", HtmlEscape(l.strength), html);
    AppendNumber("locus",
                 HtmlEscape(l.record) + " " + HtmlEscape(l.strand) + " " + GroupedNumber(l.start) +
                     "..." + GroupedNumber(l.end),
                 html);
    AppendNumber("up part", PartText(l.up), html);
    AppendNumber("down part", PartText(l.down), html);
    *html += "</dl>";
}

void AppendPanel(const Locus& l, const std::string& geometry, size_t index, std::string* html)
{
    using namespace panel_layout;
    const std::string n = std::to_string(index + 1);
    *html += "<article class=\"panel " + CallClass(l.call) + "\" id=\"p" + n +
             "\"><h3><a href=\"#r" + n + "\">#" + n + "</a> " + HtmlEscape(l.record) + " " +
             HtmlEscape(l.strand) + " " + GroupedNumber(l.start) + "..." + GroupedNumber(l.end) +
             ": " + HtmlEscape(l.call) + ", score " + HtmlEscape(l.fields[16]) +
             "</h3>\n<div class=\"panel-body\">"
             "<script type=\"application/json\" class=\"geometry\">" +
             geometry +
             "</script>"
             "<svg class=\"figure\" width=\"" +
             PixelText(kWidth) + "\" height=\"" + PixelText(kHeight) + "\" viewBox=\"0 0 " +
             PixelText(kWidth) + ' ' + PixelText(kHeight) + "\" role=\"img\" aria-label=\"" +
             "coding curves of locus " + n + "\"></svg>";
    AppendNumbers(l, html);
    *html += "</div></article>\n";
}

}  // namespace

void AppendLociTable(const RunReport& report, std::string* html)
{
    *html += "<section id=\"loci\"><h2>Loci</h2>\n";
    // With no locus, the section holds only the notice and no table is written.
    if (report.loci.empty()) {
        *html += std::string(kNoLocus) + "</section>\n";
        return;
    }
    *html +=
        "<p>Every row of frameshifts.tsv; click a column head to sort by it (again to reverse), a number "
        "to see the locus' panel.</p>\n<div class=\"loci-wrap\"><table id=\"loci-table\" class=\"loci\"><thead><tr>"
        "<th data-type=\"number\" data-column=\"index\">#</th>";
    // Each column head carries its name in data-column and its sort type in data-type for the
    // page's script.
    for (const std::string& name : LociColumns())
        *html += "<th data-type=\"" + std::string(IsNumberColumn(name) ? "number" : "text") +
                 "\" data-column=\"" + name + "\">" + name + "</th>";
    *html += "</tr></thead><tbody>\n";
    for (size_t i = 0; i < report.loci.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        *html += "<tr id=\"r" + n + "\" class=\"" + CallClass(report.loci[i].call) +
                 "\"><td><a href=\"#p" + n + "\">" + n + "</a></td>";
        // Cells follow each locus' fields in order, so the fields line up with the heads only when
        // they match LociColumns one for one.
        for (const std::string& field : report.loci[i].fields)
            *html += "<td>" + HtmlEscape(field) + "</td>";
        *html += "</tr>\n";
    }
    *html += "</tbody></table></div></section>\n";
}

void AppendPanels(const RunReport& report, std::string* html)
{
    *html += "<section id=\"panels\"><h2>Panels</h2>\n";
    if (report.loci.empty()) {
        *html += std::string(kNoLocus) + "</section>\n";
        return;
    }
    *html +=
        "<p class=\"legend\">One panel per locus, in the order of frameshifts.tsv: the six frame curves over "
        "the locus (shaded) and " +
        std::to_string(panel_layout::kFlank) +
        " nt either side; below, the six "
        "frames' lanes with stop codons (tall ticks), start codons (short ticks) and the two parts of the "
        "gene as bars; the red line is the frame-change site, with its direction.</p>\n";
    // report.panels is indexed like report.loci and must have an entry for every locus.
    for (size_t i = 0; i < report.loci.size(); ++i)
        AppendPanel(report.loci[i], report.panels[i], i, html);
    *html += "</section>\n";
}
