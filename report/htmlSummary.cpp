/*
 * Builds the summary section from a RunReport and appends it to the caller's string: a facts
 * table, a table of calls per kind, a records table, the run's notes and its parameters, in that
 * order. Every value taken from the run goes through HtmlEscape or GroupedNumber before it enters
 * the markup. The call words in the tables come from fixed lists. CallClass, declared in the
 * header for use outside this file, maps a call word to its CSS class, and here it decides which
 * calls count as other.
 */
#include "htmlSummary.h"

#include <algorithm>
#include <map>

#include "htmlText.h"

namespace {

// These three call words get their own column and CSS class. Any other word is counted and styled
// as other.
const char* const kCalls[] = {"frameshift", "uncertain", "neighbours"};

void AppendFact(const std::string& name, const std::string& valueHtml, std::string* html)
{
    *html += "<tr><th>" + HtmlEscape(name) + "</th><td>" + valueHtml + "</td></tr>\n";
}

long TotalLength(const std::vector<RecordEntry>& records)
{
    long total = 0;
    for (const RecordEntry& r : records) total += r.length;
    return total;
}

long CountCall(const std::vector<Locus>& loci, const std::string& call)
{
    return std::count_if(loci.begin(), loci.end(), [&](const Locus& l) { return l.call == call; });
}

void AppendFacts(const RunReport& report, std::string* html)
{
    *html += "<table class=\"facts\">\n";
    AppendFact("Genome", HtmlEscape(report.genome), html);
    AppendFact("Records",
               GroupedNumber(static_cast<long>(report.records.size())) + " record(s), " +
                   GroupedNumber(TotalLength(report.records)) + " nt in all",
               html);
    // A negative gene count is shown as unknown rather than as a number.
    AppendFact("Genes retained",
               report.genes < 0 ? "unknown (genes.gff3 unreadable)" : GroupedNumber(report.genes),
               html);
    AppendFact("Loci",
               GroupedNumber(static_cast<long>(report.loci.size())) + ", of which " +
                   GroupedNumber(CountCall(report.loci, "frameshift")) + " called frameshift",
               html);
    AppendFact("Suite version", HtmlEscape(report.version), html);
    AppendFact("Run directory", HtmlEscape(report.outdir), html);
    *html += "</table>\n";
}

void AppendCallsByKind(const std::vector<Locus>& loci, std::string* html)
{
    std::map<std::string, std::map<std::string, long>> counts;  // kind -> call class word -> n
    for (const Locus& l : loci) {
        // Words outside kCalls fold into the single key other, so the row loop below finds every
        // locus under one of its four keys. The all column therefore equals the row's locus count.
        const std::string call = CallClass(l.call) == "call-other" ? "other" : l.call;
        // Each locus is counted twice: once under its own kind (an empty kind as (none)) and once
        // under all kinds. std::map orders rows by kind name, so all kinds sorts among the other
        // rows and is not necessarily last.
        ++counts[l.kind.empty() ? "(none)" : l.kind][call];
        ++counts["all kinds"][call];
    }
    *html += "<h3>Calls by kind</h3>\n<table class=\"counts\"><thead><tr><th>kind</th>";
    for (const char* call : kCalls) *html += std::string("<th>") + call + "</th>";
    *html += "<th>other</th><th>all</th></tr></thead><tbody>\n";
    // With no loci the map is empty and the table body has no rows.
    for (const auto& kind : counts) {
        long all = 0;
        *html += "<tr><th>" + HtmlEscape(kind.first) + "</th>";
        for (const std::string call : {"frameshift", "uncertain", "neighbours", "other"}) {
            const auto found = kind.second.find(call);
            const long n = found == kind.second.end() ? 0 : found->second;
            all += n;
            *html += "<td>" + GroupedNumber(n) + "</td>";
        }
        *html += "<td>" + GroupedNumber(all) + "</td></tr>\n";
    }
    *html += "</tbody></table>\n";
    // The note appears only when at least one locus had an empty kind.
    if (counts.count("(none)") > 0)
        *html +=
            "<p class=\"note\">kind (none): loci that trevane did not report, found by the refinement among "
            "the candidate pairs trevane leaves unrated.</p>\n";
}

void AppendRecords(const RunReport& report, std::string* html)
{
    // Counts loci per record id. lociOf[r.id] below yields 0 for a record without loci. The
    // records list starts open only for 10 records or fewer (10 open, 11 closed).
    std::map<std::string, long> lociOf;
    for (const Locus& l : report.loci) ++lociOf[l.record];
    *html +=
        "<details" + std::string(report.records.size() <= 10 ? " open" : "") +
        "><summary>Records</summary>\n<table class=\"counts\"><thead><tr><th>record</th><th>length (nt)</th>"
        "<th>loci</th></tr></thead><tbody>\n";
    for (const RecordEntry& r : report.records)
        *html += "<tr><th>" + HtmlEscape(r.id) + "</th><td>" + GroupedNumber(r.length) +
                 "</td><td>" + GroupedNumber(lociOf[r.id]) + "</td></tr>\n";
    *html += "</tbody></table></details>\n";
}

void AppendParameters(const RunReport& report, std::string* html)
{
    *html += "<details><summary>Parameters of the run</summary>\n";
    // An empty list is shown as not recorded. The builder empties it when parameters.tsv cannot be
    // read.
    if (report.parameters.empty()) {
        *html += "<p>Not recorded (no work/parameters.tsv in the run's directory).</p></details>\n";
        return;
    }
    *html += "<table class=\"facts\">\n";
    for (const auto& p : report.parameters) AppendFact(p.first, HtmlEscape(p.second), html);
    *html += "</table></details>\n";
}

void AppendNotes(const RunReport& report, std::string* html)
{
    // With no notes, no section is written. Blank notes are skipped, so notes that are all blank
    // give an empty list.
    if (report.notes.empty()) return;
    *html += "<details open><summary>Notes of the run</summary><ul>\n";
    for (const std::string& note : report.notes)
        if (!note.empty()) *html += "<li>" + HtmlEscape(note) + "</li>\n";
    *html += "</ul></details>\n";
}

}  // namespace

std::string CallClass(const std::string& call)
{
    // Matches the word exactly: frameshift gives call-frameshift, while Frameshift or an empty
    // call gives call-other.
    for (const char* known : kCalls)
        if (call == known) return std::string("call-") + known;
    return "call-other";
}

// Everything goes inside one section with id summary, which the page's navigation links to.
void AppendSummary(const RunReport& report, std::string* html)
{
    *html += "<section id=\"summary\"><h2>Summary</h2>\n";
    AppendFacts(report, html);
    AppendCallsByKind(report.loci, html);
    AppendRecords(report, html);
    AppendNotes(report, html);
    AppendParameters(report, html);
    *html += "</section>\n";
}
