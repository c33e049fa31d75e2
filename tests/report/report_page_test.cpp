// The report gathered from a run's directory and written as one page: a
// panel and a table row per locus in the file's order, the summary's
// figures, the page of a genome without loci, and the run's faults.
#include <gtest/gtest.h>

#include "htmlPage.h"
#include "htmlText.h"
#include "reportBuilder.h"
#include "runFixture.h"

namespace {

// Resumes one past each match, so overlapping occurrences are counted too.
size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Three loci on record chr, one called frameshift; "up<1>" exercises escaping, and the third locus
// has no down part.
const std::vector<std::string> kRows = {
    "chr\t+\t300\t400\tOVERLAPPING\tMEDIUM\tup<1>\t100\t400\t1\tdown1\t290\t700\t2\t350\t+1\t6.00\tframeshift",
    "chr\t-\t500\t560\tCOMPENSATED\tWEAK\tup2\t450\t900\t-1\tdown2\t200\t560\t-2\t520\t-1\t1.00\tuncertain",
    "chr\t+\t800\t850\tONLYPCOD\tWEAK\tup3\t600\t700\t3\tNULL\t0\t0\t0\t0\t0\t0.00\tuncertain",
};

// Wraps GatherReport, recording the locus count that each record reports through the progress
// callback.
bool Gather(const std::string& dir, const std::string& version, RunReport* report,
            std::string* error, std::vector<long>* progress = nullptr)
{
    return GatherReport(
        dir, version,
        [&](const RecordEntry&, long loci) {
            if (progress != nullptr) progress->push_back(loci);
        },
        report, error);
}

TEST(HtmlText, EscapesAndGroupsDigits)
{
    // All five HTML-special characters are replaced, quotes included.
    EXPECT_EQ(HtmlEscape("a<b & \"c\" 'd'>"), "a&lt;b &amp; &quot;c&quot; &#39;d&#39;&gt;");
    const std::pair<long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {4641652, "4,641,652"}, {-12345, "-12,345"}};
    // Groups of three digits from the right, with the minus sign kept in front.
    for (const auto& c : cases) EXPECT_EQ(GroupedNumber(c.first), c.second);
}

TEST(ReportPage, OnePanelAndOneRowPerLocusInTheFilesOrder)
{
    const ScratchDirectory scratch;
    // Builds a run directory with a 1200-nt record of all A and the given locus rows.
    MakeRun(scratch.path(), std::string(1200, 'A'), kRows);
    RunReport report;
    std::string error;
    std::vector<long> progress;
    ASSERT_TRUE(Gather(scratch.path(), "", &report, &error, &progress)) << error;
    // One record, so there is one progress call, carrying its 3 loci.
    EXPECT_EQ(progress, std::vector<long>{3});
    ASSERT_EQ(report.panels.size(), 3u);
    const std::string page = ReportPage(report);
    EXPECT_EQ(Count(page, "<article class=\"panel"), 3u);
    EXPECT_EQ(Count(page, "<tr id=\"r"), 3u);
    // Each panel carries its own geometry JSON for the page's script.
    EXPECT_EQ(Count(page, "<script type=\"application/json\" class=\"geometry\">{"), 3u);
    EXPECT_LT(page.find("id=\"p1\""), page.find("id=\"p2\""));
    EXPECT_LT(page.find("id=\"p2\""), page.find("id=\"p3\""));
    // A panel heading links to its table row and gives strand, range and call.
    EXPECT_NE(page.find("<h3><a href=\"#r2\">#2</a> chr - 500...560: uncertain"),
              std::string::npos);
    // Names reach the page only in escaped form.
    EXPECT_NE(page.find("up&lt;1&gt;"), std::string::npos);
    EXPECT_EQ(page.find("up<1>"), std::string::npos);
    EXPECT_EQ(page.find("No locus"), std::string::npos);
    EXPECT_EQ(Count(page, "<line class=\"mark call-"), 3u);  // the overview
}

TEST(ReportPage, SummaryOfTheRun)
{
    const ScratchDirectory scratch;
    MakeRun(scratch.path(), std::string(1200, 'A'), kRows);
    RunReport report;
    std::string error;
    ASSERT_TRUE(Gather(scratch.path(), "", &report, &error)) << error;
    // Genome path and version come from the parameters file that MakeRun writes.
    EXPECT_EQ(report.genome, "/data/test.fasta");
    EXPECT_EQ(report.version, "9.9.9");  // from the parameters
    EXPECT_EQ(report.genes, 2);
    const std::string page = ReportPage(report);
    EXPECT_NE(page.find("<th>Genes retained</th><td>2</td>"), std::string::npos);
    EXPECT_NE(page.find("<th>Loci</th><td>3, of which 1 called frameshift</td>"),
              std::string::npos);
    // The row for all kinds ends with the total of 3 loci.
    EXPECT_NE(
        page.find("<tr><th>all kinds</th><td>1</td><td>2</td><td>0</td><td>0</td><td>3</td></tr>"),
        std::string::npos);
    EXPECT_NE(page.find("<th>orf_min</th><td>150</td>"), std::string::npos);
    RunReport given;
    // A non-empty version argument takes the place of the recorded one.
    ASSERT_TRUE(Gather(scratch.path(), "trevane_suite 1.2.3", &given, &error)) << error;
    EXPECT_EQ(given.version, "trevane_suite 1.2.3");
}

TEST(ReportPage, AGenomeWithoutLociSaysSo)
{
    const ScratchDirectory scratch;
    // No rows, so the message appears once each in the overview, table and panels, with no panel
    // articles and no loci table.
    MakeRun(scratch.path(), std::string(1200, 'A'), {});
    RunReport report;
    std::string error;
    ASSERT_TRUE(Gather(scratch.path(), "", &report, &error)) << error;
    const std::string page = ReportPage(report);
    EXPECT_EQ(Count(page, "No locus was found in this genome"), 3u);  // overview, table and panels
    EXPECT_EQ(page.find("<article"), std::string::npos);
    EXPECT_EQ(page.find("<table id=\"loci-table\""), std::string::npos);
}

TEST(ReportPage, FaultsOfTheRunDirectoryAreNamed)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* removed;
        const char* message;
    };
    // Each case either feeds a row that names an unknown record or ends past the 1200-nt record,
    // or removes a required file; gathering must fail with a message naming the cause.
    const Case cases[] = {
        {"unknown record",
         {"chrX\t+\t300\t400\tO\tM\ta\t100\t400\t1\tb\t290\t700\t2\t350\t+1\t6\tframeshift"},
         "",
         "record chrX is not in work/records.tsv"},
        {"past the end",
         {"chr\t+\t300\t1400\tO\tM\ta\t100\t400\t1\tb\t290\t700\t2\t350\t+1\t6\tframeshift"},
         "",
         "past the end of chr"},
        {"no curve", kRows, "/work/chr/curve.txt", "curve.txt"},
        {"no sequence", kRows, "/work/chr/genome.fasta", "genome.fasta"},
        {"no loci file", kRows, "/frameshifts.tsv", "frameshifts.tsv"},
        {"no record list", kRows, "/work/records.tsv", "records.tsv"},
    };
    for (const Case& c : cases) {
        const ScratchDirectory scratch;
        MakeRun(scratch.path(), std::string(1200, 'A'), c.rows);
        // An empty name means the case removes nothing and only the row is at fault.
        if (*c.removed != '\0') std::remove((scratch.path() + c.removed).c_str());
        RunReport report;
        std::string error;
        EXPECT_FALSE(Gather(scratch.path(), "", &report, &error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(ReportPage, OptionalFilesMayBeMissing)
{
    const ScratchDirectory scratch;
    MakeRun(scratch.path(), std::string(1200, 'A'), kRows);
    // Parameters, genes and notes are optional files.
    for (const char* file : {"/work/parameters.tsv", "/genes.gff3", "/notes.txt"})
        std::remove((scratch.path() + file).c_str());
    RunReport report;
    std::string error;
    ASSERT_TRUE(Gather(scratch.path(), "", &report, &error)) << error;
    // Without the parameters file the genome falls back to the run directory's path, genes become
    // -1, and the page shows "Not recorded".
    EXPECT_EQ(report.genome, scratch.path());
    EXPECT_EQ(report.genes, -1);
    EXPECT_NE(ReportPage(report).find("Not recorded"), std::string::npos);
}

}  // namespace
