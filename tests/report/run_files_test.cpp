// Reading a run's files: loci rows, records, parameters, genes, curves.
#include <gtest/gtest.h>

#include "curveFile.h"
#include "lociFile.h"
#include "runFiles.h"
#include "runFixture.h"

namespace {

// A valid 18-column row. The first test checks its columns 3 and 4 as start and end, 7, 10, 12 and
// 14 as the up and down labels, begins and frames, 15 as site, 17 as score and 18 as call.
const char kRow[] =
    "chr\t+\t17857\t18000\tOVERLAPPING\tMEDIUM\tg34\t17101\t18000\t1\tg37\t17852\t19102\t2\t17888\t+1\t6.00\tframeshift";

TEST(LociFile, ReadsARowIntoItsNumbers)
{
    Locus locus;
    std::string error;
    ASSERT_TRUE(ParseLocusRow(kRow, &locus, &error)) << error;
    EXPECT_EQ(locus.fields.size(), 18u);
    EXPECT_EQ(locus.start, 17857);
    EXPECT_EQ(locus.end, 18000);
    EXPECT_EQ(locus.up.label, "g34");
    EXPECT_EQ(locus.up.frame, 1);
    EXPECT_EQ(locus.down.begin, 17852);
    EXPECT_EQ(locus.down.frame, 2);
    EXPECT_TRUE(locus.down.present);
    EXPECT_EQ(locus.site, 17888);
    EXPECT_DOUBLE_EQ(locus.score, 6.0);
    EXPECT_EQ(locus.call, "frameshift");
}

TEST(LociFile, RefusesMalformedRowsNamingWhatIsWrong)
{
    // Each case breaks one column of an otherwise well-formed row, and the second element is a
    // piece of text the error message must contain. For example, start 18000 above end 17857 must
    // mention "start and end", and the site "5x" must mention "site".
    const std::pair<std::string, std::string> cases[] = {
        {"chr\t+\t1\t2", "4 columns instead of 18"},
        {std::string(kRow) + "\textra", "19 columns instead of 18"},
        {"chr\tx\t17857\t18000\tO\tM\tg\t1\t2\t1\tg\t1\t2\t2\t5\t+1\t6\tframeshift", "strand"},
        {"chr\t+\t18000\t17857\tO\tM\tg\t1\t2\t1\tg\t1\t2\t2\t5\t+1\t6\tframeshift",
         "start and end"},
        {"chr\t+\t1\t2\tO\tM\tg\t1\t2\t4\tg\t1\t2\t2\t5\t+1\t6\tframeshift", "up part"},
        {"chr\t+\t1\t2\tO\tM\tg\t1\t2\t1\tg\t9\t2\t2\t5\t+1\t6\tframeshift", "down part"},
        {"chr\t+\t1\t2\tO\tM\tg\t1\t2\t1\tg\t1\t2\t2\t5x\t+1\t6\tframeshift", "site"},
        {"chr\t+\t1\t2\tO\tM\tg\t1\t2\t1\tg\t1\t2\t2\t5\t+1\tnan\tframeshift", "score"},
        {"\t+\t1\t2\tO\tM\tg\t1\t2\t1\tg\t1\t2\t2\t5\t+1\t6\tframeshift", "record"},
    };
    for (const auto& c : cases) {
        Locus locus;
        std::string error;
        EXPECT_FALSE(ParseLocusRow(c.first, &locus, &error)) << c.first;
        EXPECT_NE(error.find(c.second), std::string::npos) << error;
    }
}

TEST(LociFile, ReadsRowsInFileOrderAndChecksTheHeader)
{
    const ScratchDirectory scratch;
    const std::string& dir = scratch.path();
    // Empty columns 5 and 6, a NULL down label and zeros must still parse, leaving down.present
    // false.
    const std::string second =
        "chr\t-\t10\t40\t\t\ta\t1\t40\t-1\tNULL\t0\t0\t0\t0\t0\t0.00\tuncertain";
    WriteFile(dir + "/loci.tsv", LociText({kRow, second}));
    std::vector<Locus> loci;
    std::string error;
    ASSERT_TRUE(ReadLoci(dir + "/loci.tsv", &loci, &error)) << error;
    ASSERT_EQ(loci.size(), 2u);
    EXPECT_EQ(loci[0].site, 17888);
    EXPECT_FALSE(loci[1].down.present);
    WriteFile(dir + "/bad.tsv", "record\tstrand\n" + std::string(kRow) + "\n");
    EXPECT_FALSE(ReadLoci(dir + "/bad.tsv", &loci, &error));
    EXPECT_NE(error.find("header"), std::string::npos);
    WriteFile(dir + "/row.tsv", LociText({kRow, "chr\t+"}));
    EXPECT_FALSE(ReadLoci(dir + "/row.tsv", &loci, &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // A missing file and a directory path must both fail rather than yield an empty list.
    EXPECT_FALSE(ReadLoci(dir + "/none.tsv", &loci, &error));
    EXPECT_FALSE(ReadLoci(dir, &loci, &error));  // a directory
}

TEST(RunFiles, RecordsParametersAndGenes)
{
    const ScratchDirectory scratch;
    const std::string& dir = scratch.path();
    MakeRun(dir, std::string(600, 'A'), {});
    std::vector<RecordEntry> records;
    std::string error;
    ASSERT_TRUE(ReadRecordList(dir + "/work/records.tsv", &records, &error)) << error;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].length, 600);
    // FindRecord returns a pointer into the list, or nullptr for a name that no entry holds.
    EXPECT_NE(FindRecord(records, "chr"), nullptr);
    EXPECT_EQ(FindRecord(records, "other"), nullptr);
    std::vector<std::pair<std::string, std::string>> parameters;
    ASSERT_TRUE(ReadParameters(dir + "/work/parameters.tsv", &parameters, &error)) << error;
    EXPECT_EQ(parameters.front(), std::make_pair(std::string("version"), std::string("9.9.9")));
    // The fixture holds two gene lines and one CDS line, so a count of 2 means only gene features
    // are counted. An unreadable file gives -1 rather than 0.
    EXPECT_EQ(CountGffGenes(dir + "/genes.gff3"), 2);
    EXPECT_EQ(CountGffGenes(dir + "/missing.gff3"), -1);
    // A non-numeric length makes the whole read fail.
    WriteFile(dir + "/records_bad.tsv", "chr\tchr\tlong\n");
    EXPECT_FALSE(ReadRecordList(dir + "/records_bad.tsv", &records, &error));
    WriteFile(dir + "/parameters_bad.tsv", "no tab here\n");
    EXPECT_FALSE(ReadParameters(dir + "/parameters_bad.tsv", &parameters, &error));
}

TEST(CurveFile, ReadsRowsAndFindsTheWindowsPoints)
{
    const ScratchDirectory scratch;
    const std::string& dir = scratch.path();
    MakeRun(dir, std::string(600, 'A'), {});
    std::vector<CurvePoint> curve;
    std::string error;
    ASSERT_TRUE(ReadCurve(dir + "/work/chr/curve.txt", &curve, &error)) << error;
    ASSERT_EQ(curve.size(), 50u);  // 6, 18, ..., 594
    // frame holds the values after the position in column order: the fixture row 0.9, 0.1, 0, 0,
    // 0.5, 1 gives frame[0] = 0.9 and frame[5] = 1.
    EXPECT_FLOAT_EQ(curve[0].frame[0], 0.9f);
    EXPECT_FLOAT_EQ(curve[0].frame[5], 1.0f);
    // PointsWithin returns the half-open index range of points whose position lies in from..to.
    // Positions 18, 30 and 42 are indices 1 to 3, which gives (1, 4). The range 7..17 holds no
    // point, so the result is the empty range (1, 1). The range 590..9000 holds only 594, which is
    // index 49.
    EXPECT_EQ(PointsWithin(curve, 18, 42), std::make_pair(size_t{1}, size_t{4}));
    EXPECT_EQ(PointsWithin(curve, 7, 17), std::make_pair(size_t{1}, size_t{1}));
    EXPECT_EQ(PointsWithin(curve, 590, 9000), std::make_pair(size_t{49}, size_t{50}));
}

TEST(CurveFile, RefusesMalformedCurves)
{
    const ScratchDirectory scratch;
    const std::string& dir = scratch.path();
    // Each malformed curve must be refused with an error naming the line at fault.
    const std::pair<const char*, const char*> cases[] = {
        {"6\t0.1\t0.2\t0.3\t0.4\t0.5\t1.5\t0\n", "line 1"},               // a value above 1
        {"6\t0.1\t0.2\t0.3\n", "line 1"},                                 // too few values
        {"18\t0\t0\t0\t0\t0\t0\t1\n6\t0\t0\t0\t0\t0\t0\t1\n", "line 2"},  // positions go back
        {"x\t0\t0\t0\t0\t0\t0\t1\n", "line 1"},
    };
    for (const auto& c : cases) {
        WriteFile(dir + "/curve.txt", c.first);
        std::vector<CurvePoint> curve;
        std::string error;
        EXPECT_FALSE(ReadCurve(dir + "/curve.txt", &curve, &error)) << c.first;
        EXPECT_NE(error.find(c.second), std::string::npos) << error;
    }
}

}  // namespace
