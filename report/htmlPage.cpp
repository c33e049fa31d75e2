/*
 * Assembles the whole report page as one string: a head with the escaped genome name and the
 * built-in style sheet, then the summary, overview, loci table and panels sections in page order,
 * then the panel frame as REPORT_LAYOUT and the built-in script. The layout block is written
 * before the script, so REPORT_LAYOUT is already defined when the script runs.
 */
#include "htmlPage.h"

#include "htmlLoci.h"
#include "htmlOverview.h"
#include "htmlSummary.h"
#include "htmlText.h"
#include "pageAssets.h"
#include "panelData.h"

namespace {

// LayoutJson holds only numbers from panel_layout, so it is written without escaping.
void AppendLayout(std::string* html)
{
    *html += "<script>\nconst REPORT_LAYOUT = " + LayoutJson() + ";\n</script>\n";
}

}  // namespace

std::string ReportPage(const RunReport& report)
{
    std::string html;
    // Reserves 4,096 bytes for the frame plus 4,096 per locus (8,192 for one locus) to cut
    // reallocations while sections append. The string still grows if a panel needs more.
    html.reserve(4096 + report.loci.size() * 4096);
    html +=
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>Frameshift report: " +
        HtmlEscape(report.genome) + "</title>\n<style>\n" + kReportCss +
        "</style></head>\n"
        "<body data-status=\"loading\">\n<header><h1>Frameshift report</h1><p>" +
        HtmlEscape(report.genome) + " &middot; " + HtmlEscape(report.version) +
        "</p>\n<nav><a href=\"#summary\">Summary</a>"
        "<a href=\"#overview\">Genome overview</a><a href=\"#loci\">Loci</a><a href=\"#panels\">Panels</a></nav>"
        "</header>\n";
    AppendSummary(report, &html);
    AppendOverview(report, &html);
    AppendLociTable(report, &html);
    AppendPanels(report, &html);
    AppendLayout(&html);
    html += "<script>\n" + std::string(kReportScript) + "</script>\n</body></html>\n";
    return html;
}
