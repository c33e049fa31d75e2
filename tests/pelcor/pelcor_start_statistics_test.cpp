// Curve loading, start lists and the start statistics of pelcor_stat and pelcor_restat.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "curveReader.h"
#include "pelcorCurve.h"
#include "pelcorStarts.h"
#include "startStatistics.h"
#include "textStream.h"

namespace {

// Curve of `size` positions where every frame reads `value(frame, position)`.
template <typename F>
CurveByFrame MakeCurve(long size, F value)
{
    // Builds one curve row per position 0..size, each holding the six frame values in the order 1,
    // 2, 3, -1, -2, -3, the same order as the value columns of a curve file row.
    CurveByFrame curve;
    curve.genomeSize = size;
    // An all-zero row goes first, so rowAt maps position p to row p + 1.
    curve.rows.assign(1, CurveByFrame::Values{});
    const int frames[6] = {1, 2, 3, -1, -2, -3};
    for (long p = 0; p <= size; ++p) {
        CurveByFrame::Values values;
        for (int f = 0; f < 6; ++f) values[f] = value(frames[f], p);
        curve.rowAt.push_back(static_cast<std::uint32_t>(curve.rows.size()));
        curve.rows.push_back(values);
    }
    return curve;
}

// Direct tables are indexed with lastWins true and reverse tables with false, matching a search
// that keeps the last direct and the first reverse entry in list order.
StartTable MakeTable(const std::vector<StartEntry>& entries, bool reverse)
{
    StartTable table;
    table.entries = entries;
    table.index = build_start_index(entries, !reverse);
    return table;
}

// One curve file line: position, the six frame values and an eighth value of 0.5 that plays no
// part in the curve.
std::string Row(long position, float a, float b, float c, float d, float e, float f)
{
    char line[200];
    std::snprintf(line, sizeof line, "%ld\t%g\t%g\t%g\t%g\t%g\t%g\t0.5\n", position, a, b, c, d, e,
                  f);
    return line;
}

TEST(CurveFile, BlocksOfTwelveAndTheFirstRow)
{
    const std::string text = Row(49, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f) +
                             Row(61, 1, 2, 3, 4, 5, 6) + Row(70, 7, 7, 7, 7, 7, 7);
    CurveByFrame curve;
    ASSERT_EQ(load_curve(text, 100, curve), 0);
    // Each row covers the twelve positions ending at its own, and the first row also reaches back
    // to position 0: row 49 gives 0.1 at 0 and, for frame -3, 0.6 at 49.
    EXPECT_EQ(curve_value(curve, 1, 0), 0.1f);
    EXPECT_EQ(curve_value(curve, -3, 49), 0.6f);
    // Row 61 covers 50..61.
    EXPECT_EQ(curve_value(curve, 2, 50), 2.0f);
    EXPECT_EQ(curve_value(curve, 2, 58), 2.0f);
    EXPECT_EQ(curve_value(curve, 2, 59), 7.0f);  // a later row overwrites 59..70
    EXPECT_EQ(curve_value(curve, -1, 70), 7.0f);
    EXPECT_EQ(curve_value(curve, -1, 71), 0.0f);  // no row covers it
    EXPECT_EQ(curve_value(curve, 1, 101), 0.0f);  // outside the genome
    EXPECT_EQ(curve_value(curve, 1, -1), 0.0f);
    EXPECT_EQ(curve_value(curve, 0, 60), 0.0f);  // frame 0 has no curve
}

TEST(CurveFile, RowsReachingOutsideTheGenomeKeepTheirInsidePart)
{
    // Row 5 is the first row, so it covers 0..5; row 105 keeps 94..100 of its 94..105; rows 5000
    // and -40 lie wholly outside and change nothing.
    const std::string text = Row(5, 1, 1, 1, 1, 1, 1) + Row(105, 2, 2, 2, 2, 2, 2) +
                             Row(5000, 3, 3, 3, 3, 3, 3) + Row(-40, 4, 4, 4, 4, 4, 4);
    CurveByFrame curve;
    ASSERT_EQ(load_curve(text, 100, curve), 0);
    EXPECT_EQ(curve_value(curve, 3, 0), 1.0f);
    EXPECT_EQ(curve_value(curve, 3, 5), 1.0f);
    // Position 93 lies between the blocks of rows 5 and 105, so no row covers it.
    EXPECT_EQ(curve_value(curve, 3, 93), 0.0f);
    EXPECT_EQ(curve_value(curve, 3, 94), 2.0f);
    EXPECT_EQ(curve_value(curve, 3, 100), 2.0f);
}

TEST(CurveFile, EndOfLoadingAndIncompleteRows)
{
    struct Case {
        std::string text;
        long result;
        float valueAt60;
    };
    // Result 0 is a normal stop, 1 an out-of-range position and 2 a row with missing or unreadable
    // values; in every error case here the rows before the bad one stay loaded.
    const Case cases[] = {
        {"pos\tf1\n" + Row(61, 1, 1, 1, 1, 1, 1), 0, 0.0f},  // a header stops at once
        {Row(61, 1, 1, 1, 1, 1, 1) + "end\n" + Row(73, 2, 2, 2, 2, 2, 2), 0, 1.0f},
        {"61\t1\t1\t1\t1\t1\t1", 0, 1.0f},  // the ignored value may be missing
        {Row(61, 1, 1, 1, 1, 1, 1) + "73\t0.5\t0.5\t0.5\n", 2, 1.0f},  // values missing
        {Row(61, 1, 1, 1, 1, 1, 1) + "73\t0.5\t0.5\tx\t1\t1\t1\t1\n", 2, 1.0f},
        {"99999999999999999999\t1\t1\t1\t1\t1\t1\t1\n", 1, 0.0f},
        {"", 0, 0.0f},
    };
    for (const Case& c : cases) {
        // A fresh curve per case, so no values carry over.
        CurveByFrame curve;
        EXPECT_EQ(load_curve(c.text, 100, curve), c.result) << c.text;
        EXPECT_EQ(curve_value(curve, 1, 60), c.valueAt60) << c.text;
    }
}

// A random curve text: rows of a 100-position genome with fields parted by
// any white space (a row may run over several lines), values in several
// forms, sometimes the ignored value missing, and with `stops` now and then
// a bad field or a word that ends the loading.
std::string RandomCurveText(std::mt19937& rng, int rows, bool stops)
{
    // Separators include newlines, so a row can span lines and line ends cannot be taken as row
    // ends.
    static const char* const spaces[] = {"\t", "\t", " ", "\n", "\t\n ", "  "};
    // Value forms with exponents, a trailing or leading point, many decimals, a hexadecimal float
    // and leading zeros.
    static const char* const values[] = {"0.8158", "1",      "0.05",     "1e-1",
                                         "-0.25",  "7.",     ".5",       "0.123456789",
                                         "2E+0",   "0x1p-2", "0000.5000"};
    std::string text;
    const auto space = [&] { return spaces[rng() % 6]; };
    for (int r = 0; r < rows; ++r) {
        // Positions from -20 to 129 put rows partly or wholly outside the 0..100 genome.
        const long position = static_cast<long>(rng() % 150) - 20;
        // One row in eight is at 49, so positions repeat and later rows overwrite earlier ones.
        text += std::to_string(rng() % 8 == 0 ? 49 : position);
        for (int f = 0; f < 6; ++f) text += space() + std::string(values[rng() % 11]);
        // One row in five leaves out the eighth value.
        if (rng() % 5 != 0) text += space() + std::string(values[rng() % 11]);
        // With stops, about one row in 150 gets a non-number field or the word end, either of
        // which ends the loading.
        if (stops && rng() % 150 == 0) text += rng() % 2 == 0 ? "\tx" : "\nend";
        // A row may end with a bare separator instead of a newline, so the next position follows
        // on the same line.
        text += rng() % 3 == 0 ? space() : "\n";
    }
    return text;
}

// The curve as CurveReader reads `text` in blocks ending at `cuts`.
long LoadInBlocks(const std::string& text, const std::vector<std::size_t>& cuts,
                  CurveByFrame& curve)
{
    // The reader fills curve for a 100-position genome as blocks arrive; going turns false when
    // feed reports the loading has ended, and the final call with true marks the end of input.
    CurveReader reader(100, curve, 0);
    std::size_t from = 0;
    bool going = true;
    // One more block than there are cuts, the last running to the end of the text; cuts at 0 or at
    // the text's end give empty blocks.
    for (std::size_t k = 0; k <= cuts.size() && going; ++k) {
        const std::size_t to = k < cuts.size() ? cuts[k] : text.size();
        going = reader.feed(text.data() + from, to - from, false);
        from = to;
    }
    if (going) reader.feed("", 0, true);
    return reader.result();
}

void ExpectSameCurve(const CurveByFrame& a, const CurveByFrame& b)
{
    // Compares through curve_value at every frame and position, so curves that store their rows
    // differently still match if they read the same.
    for (int frame : {1, 2, 3, -1, -2, -3}) {
        for (long p = 0; p <= a.genomeSize; ++p) {
            ASSERT_EQ(curve_value(a, frame, p), curve_value(b, frame, p)) << frame << " " << p;
        }
    }
}

TEST(CurveReaderProperty, BlocksCutAnywhereGiveTheCurveOfTheWholeText)
{
    std::mt19937 rng(77);
    for (int trial = 0; trial < 1500; ++trial) {
        // One to twelve rows with stops on, so many texts end early and the result code must match
        // as well.
        const std::string text = RandomCurveText(rng, 1 + static_cast<int>(rng() % 12), true);
        CurveByFrame whole;
        const long wholeResult = load_curve(text, 100, whole);
        std::vector<std::size_t> cuts;
        // Even trials cut about one position in three, giving many tiny blocks that split numbers
        // and words; odd trials cut about one in forty.
        for (std::size_t at = 0; at <= text.size(); ++at) {
            if (rng() % (trial % 2 == 0 ? 3 : 40) == 0) cuts.push_back(at);
        }
        CurveByFrame blocks;
        ASSERT_EQ(LoadInBlocks(text, cuts, blocks), wholeResult) << text;
        ExpectSameCurve(blocks, whole);
    }
}

TEST(CurveReaderProperty, FileOfSeveralReadBlocksAsTheWholeText)
{
    std::mt19937 rng(78);
    std::string text;
    while (text.size() < 700000) text += RandomCurveText(rng, 50, false);
    CurveByFrame whole;
    const long wholeResult = load_curve(text, 100, whole);
    // textStream gives a FILE* that reads back the text, so load_curve_file can be compared with
    // load_curve on the same characters.
    std::FILE* file = testing_support::textStream(text);
    CurveByFrame read;
    EXPECT_EQ(load_curve_file(file, 100, read), wholeResult);
    // No read error may be left on the stream.
    EXPECT_EQ(std::ferror(file), 0);
    std::fclose(file);
    ExpectSameCurve(read, whole);
}

// Straightforward walk: every position read one by one.
CurveWalk NaiveWalk(const CurveByFrame& curve, int frame, long first, long last, bool descending,
                    bool useTrigger, float trigger, long limit)
{
    // Adds every position from first to last inclusive in the walk's direction, so if first is
    // past last nothing is read and the sum is 0; the trigger is the first position in walk order
    // whose value reaches trigger and that lies at or beyond limit in that direction.
    CurveWalk walk{0.0f, false, 0};
    for (long p = first; descending ? p >= last : p <= last; p += descending ? -1 : 1) {
        const float v = curve_value(curve, frame, p);
        // The sum is built in walk order, which walk_curve must follow too since the floats are
        // compared exactly.
        walk.sum += v;
        if (useTrigger && !walk.triggered && v >= trigger &&
            (descending ? p <= limit : p >= limit)) {
            walk.triggered = true;
            walk.triggerPosition = p;
        }
    }
    return walk;
}

TEST(CurveWalkProperty, SameAsReadingEveryPosition)
{
    std::mt19937 rng(11);
    for (int round = 0; round < 300; ++round) {
        const long size = 1 + static_cast<long>(rng() % 120);
        std::uniform_real_distribution<float> value(-0.2f, 1.0f);
        CurveByFrame curve = MakeCurve(size, [&](int, long) { return value(rng); });
        for (int k = 0; k < 40; ++k) {
            // Frames -4..4 include 0 and ±4, outside the six curve frames.
            const int frame = static_cast<int>(rng() % 9) - 4;
            // Ends from -40 to 159 reach past both ends of genomes of 1 to 120 positions, in
            // either order.
            const long a = static_cast<long>(rng() % 200) - 40;
            const long b = static_cast<long>(rng() % 200) - 40;
            const bool descending = rng() % 2 == 0;
            const float trigger =
                (rng() % 4 == 0) ? -0.1f : 0.0f + static_cast<float>(rng() % 100) / 100.0f;
            const long limit = static_cast<long>(rng() % 200) - 40;
            // One walk in five has no trigger, and then only the sum is compared.
            const bool useTrigger = rng() % 5 != 0;
            CurveWalk fast = walk_curve(curve, frame, a, b, descending, useTrigger, trigger, limit);
            CurveWalk slow = NaiveWalk(curve, frame, a, b, descending, useTrigger, trigger, limit);
            ASSERT_EQ(fast.sum, slow.sum);
            ASSERT_EQ(fast.triggered, slow.triggered);
            if (slow.triggered) {
                ASSERT_EQ(fast.triggerPosition, slow.triggerPosition);
            }
        }
    }
}

TEST(StartList, PositionsFramesAndEndOfList)
{
    // Two header lines, three records, then a blank line and a timing line; the record at 500
    // after them is not read.
    const std::string text = "1 patterns read\nsequence: genome (600 aa)\n"
                             "[1]\t10\t0\t0\tATG\n[1]\t95\t0\t85\tATG\n[1]\t96\t1\t1\tATa\n"
                             "\ncpu time user: 0.000000 sys: 0.000000 tot: 0.000000\n"
                             "[1]\t500\t0\t0\tATG\n";
    std::vector<StartEntry> entries;
    // Direct frames follow (position - 1) mod 3 + 1: 10 gives 1, 95 gives 2 and 96 gives 3; the
    // third record's lower-case letter does not stop it from being read.
    ASSERT_EQ(load_start_list(text, false, 600, entries), 0);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].start, 10);
    EXPECT_EQ(entries[0].frame, 1);
    EXPECT_EQ(entries[1].frame, 2);
    EXPECT_EQ(entries[2].frame, 3);
    // Read as a reverse list, each position grows by two, 10 to 12 and 95 to 97, and the frame is
    // taken from the genome size 600.
    ASSERT_EQ(load_start_list(text, true, 600, entries), 0);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].start, 12);
    EXPECT_EQ(entries[0].frame, -1);  // (600 - 12) mod 3 = 0
    EXPECT_EQ(entries[1].start, 97);
    EXPECT_EQ(entries[1].frame, -3);  // (600 - 97) mod 3 = 2
}

TEST(StartList, RecordWithoutAPositionIsReported)
{
    std::vector<StartEntry> entries;
    // The first two lines are skipped whatever they hold; a record with no position gives code 2.
    EXPECT_EQ(load_start_list("a\nb\n[1]\t10\t0\t0\tATG\n[1]\tATG\n", false, 600, entries), 2);
    // A malformed bracket gives code 1.
    EXPECT_EQ(load_start_list("a\nb\n[1 10\t0\t0\tATG\n", false, 600, entries), 1);
    // A line starting [x] ends the list with no error and no entries.
    EXPECT_EQ(load_start_list("a\nb\n[x]\t10\t0\t0\tATG\n", false, 600, entries), 0);
    EXPECT_TRUE(entries.empty());
    // A single line never reaches the records, so the list is empty.
    EXPECT_EQ(load_start_list("only one line", false, 600, entries), 0);
    EXPECT_TRUE(entries.empty());
}

// A start list that does not exist is no list; one that exists but cannot
// be read (a directory, a file without read permission) is an error.
TEST(StartList, MissingIsEmptyUnreadableIsAnError)
{
    const std::string dir = testing::TempDir() + "start_list_dir";
    // EEXIST is accepted so the test still runs when the directory is already there.
    ASSERT_TRUE(::mkdir(dir.c_str(), 0700) == 0 || errno == EEXIST);
    StartTable table;
    // A missing file, a path through a missing directory and an empty name all count as no list:
    // result 0 and no entries.
    EXPECT_EQ(load_start_table(dir + "/does_not_exist", false, 600, table), 0);
    EXPECT_TRUE(table.entries.empty());
    EXPECT_EQ(load_start_table(dir + "/does_not_exist/below", true, 600, table), 0);
    EXPECT_EQ(load_start_table("", false, 600, table), 0);
    // A directory exists but cannot be read as a list, so it gives kUnreadableStartList.
    EXPECT_EQ(load_start_table(dir, false, 600, table), kUnreadableStartList);

    const std::string locked = dir + "/locked";
    std::FILE* file = std::fopen(locked.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs("a\nb\n[1]\t10\t0\t0\tATG\n", file);
    std::fclose(file);
    // The file reads first with one entry, so the later error comes from the permissions alone.
    EXPECT_EQ(load_start_table(locked, false, 600, table), 0);
    EXPECT_EQ(table.entries.size(), 1u);
    ::chmod(locked.c_str(), 0);
    std::FILE* check = std::fopen(locked.c_str(), "r");
    // A user the permissions do not bind, such as the superuser, can still open the file; the test
    // then skips rather than fail.
    if (check != nullptr) {
        std::fclose(check);
        GTEST_SKIP() << "permissions do not stop this user from reading";
    }
    EXPECT_EQ(load_start_table(locked, false, 600, table), kUnreadableStartList);
}

TEST(StartIndexProperty, SameAsWalkingTheTable)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 300; ++round) {
        // Up to 39 entries with frames -3..3, 0 included, and starts from -5 to 54, so several
        // entries often share a frame and a start.
        std::vector<StartEntry> entries(rng() % 40);
        for (StartEntry& e : entries) {
            e.frame = static_cast<int>(rng() % 7) - 3;
            e.start = static_cast<long>(rng() % 60) - 5;
        }
        for (bool lastWins : {true, false}) {
            StartIndex index = build_start_index(entries, lastWins);
            for (int k = 0; k < 50; ++k) {
                const int frame = static_cast<int>(rng() % 7) - 3;
                // low and high are drawn independently, so low above high gives an empty range and
                // -1.
                const long low = static_cast<long>(rng() % 70) - 10;
                const long high = static_cast<long>(rng() % 70) - 10;
                long expected = -1;
                // Linear reference: the index of the last matching entry with lastWins, otherwise
                // the first, or -1 when none matches.
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    if (entries[i].frame == frame && entries[i].start >= low &&
                        entries[i].start <= high && (lastWins || expected < 0)) {
                        expected = static_cast<long>(i);
                    }
                }
                ASSERT_EQ(find_start(index, frame, low, high), expected);
            }
        }
    }
}

// Frame +1 reads `low` before `edge` and 1.0 from it; frame -3 reads 1.0 up
// to `edge` and `low` after it; other frames 0.
CurveByFrame StepCurve(long size, long edge, float low)
{
    // Frames +1 and -3 step between low and 1.0 at edge, placing the trigger exactly at edge for a
    // direct walk upward and a reverse walk downward.
    return MakeCurve(size, [=](int frame, long p) {
        if (frame == 1) return p < edge ? low : 1.0f;
        if (frame == -3) return p <= edge ? 1.0f : low;
        return 0.0f;
    });
}

// One start entry placed near the trigger, the rule to use and whether that entry should become
// the alternate start.
struct QualifyCase {
    bool direct;
    bool readjusted;
    long entry;
    bool qualifies;
};

TEST(StartSearch, CodonPositionAgainstTheTrigger)
{
    // Direct candidate 1..400 (frame +1) triggers at 200; reverse candidate
    // 1..400 of a 600-nucleotide genome (frame -3) triggers at 300.
    const CurveByFrame curveDirect = StepCurve(600, 200, 0.0f);
    const CurveByFrame curveReverse = StepCurve(600, 300, 0.0f);
    // For the fixed rule an entry is taken only at least two before the direct trigger (198 for
    // 200) or two after the reverse trigger (302 for 300); the readjusted rule allows the trigger
    // position itself but not one past it.
    const QualifyCase cases[] = {
        {true, false, 199, false},  {true, false, 198, true},   // p - 1, p - 2
        {false, false, 301, false}, {false, false, 302, true},  // p + 1, p + 2
        {true, true, 200, true},    {true, true, 201, false},   // restat: at p
        {false, true, 300, true},   {false, true, 299, false},
    };
    for (const QualifyCase& c : cases) {
        const StartRule rule = c.readjusted ? readjusted_rule(ReadjustParams{}) : fixed_rule();
        const int frame = c.direct ? 1 : -3;
        // The candidate's own direction gets the entry and the other direction an empty table,
        // since start_statistics takes both.
        const StartTable table = MakeTable({{frame, c.entry}}, !c.direct);
        const StartTable none = MakeTable({}, c.direct);
        StartStatistics stats =
            start_statistics(c.direct ? curveDirect : curveReverse, c.direct ? table : none,
                             c.direct ? none : table, c.direct, 1, 400, rule);
        // The direct frame follows begin 1, giving +1; the reverse frame follows end 400 of 600:
        // (600 - 400) mod 3 = 2 gives -3.
        ASSERT_EQ(stats.frame, frame);
        ASSERT_TRUE(stats.found);
        // An entry that does not qualify leaves the alternate start at the candidate's end, 400.
        EXPECT_EQ(stats.alternateStart, c.qualifies ? c.entry : 400)
            << (c.direct ? "direct " : "reverse ") << c.entry
            << (c.readjusted ? " restat" : " stat");
    }
}

TEST(StartSearch, LastDirectAndFirstReverseEntryInListOrderWin)
{
    const CurveByFrame curve = StepCurve(600, 200, 0.0f);
    // With the trigger at 200 and a span of two, frame +1 entries at or below 198 and strictly
    // inside 1..400 are 150, 30 and 120, and the last in list order, 120, wins.
    const StartTable direct = MakeTable({{1, 150}, {1, 30}, {1, 120}, {2, 160}, {1, 400}}, false);
    const StartTable none = MakeTable({}, true);
    StartStatistics stats = start_statistics(curve, direct, none, true, 1, 400, fixed_rule());
    EXPECT_EQ(stats.alternateStart, 120);  // 400 is not inside the candidate, 160 is in frame 2
    const CurveByFrame back = StepCurve(600, 300, 0.0f);
    // Walking down from 400 the trigger is at 300; entries from 302 up to below 400 are 390, 320
    // and 350, and the first in list order, 390, wins.
    const StartTable reverse = MakeTable({{-3, 390}, {-3, 320}, {-3, 400}, {-3, 350}}, true);
    stats = start_statistics(back, none, reverse, false, 1, 400, fixed_rule());
    EXPECT_EQ(stats.alternateStart, 390);
}

TEST(StartSearch, EntriesMustLieStrictlyInsideTheCandidate)
{
    // Strong values only at the candidate's far end: the trigger is there.
    const CurveByFrame atEnd = MakeCurve(600, [](int frame, long p) {
        // Only frame +1 at 400 and frame -3 at 1 read 1.0, so the readjusted walk, which reaches
        // the candidate's end, triggers there.
        return (frame == 1 && p == 400) || (frame == -3 && p == 1) ? 1.0f : 0.0f;
    });
    const StartTable none = MakeTable({}, true);
    const StartRule rule = readjusted_rule(ReadjustParams{});
    // 400 sits at the trigger but equals the candidate's end, so it is excluded and 100 is taken.
    const StartTable direct = MakeTable({{1, 100}, {1, 400}}, false);
    EXPECT_EQ(start_statistics(atEnd, direct, none, true, 1, 400, rule).alternateStart, 100);
    // 1 equals begin and is excluded; 300 lies above the trigger at 1 and is taken.
    const StartTable reverse = MakeTable({{-3, 1}, {-3, 300}}, true);
    EXPECT_EQ(start_statistics(atEnd, none, reverse, false, 1, 400, rule).alternateStart, 300);
}

TEST(StartSearch, MeansLengthsAndTheTriggerThreshold)
{
    // Frame +1: 0.25 before 200, then 1.0 (exact sums).
    const CurveByFrame curve = StepCurve(600, 200, 0.25f);
    const StartTable direct = MakeTable({{1, 190}}, false);
    const StartTable none = MakeTable({}, true);
    // The fixed rule stops the walk three short of the end, so 100..402 is read as 100..399.
    StartStatistics stats = start_statistics(curve, direct, none, true, 100, 402, fixed_rule());
    // orfMean over 100..399: 100 x 0.25 + 200 x 1.0 over 300 positions.
    EXPECT_EQ(stats.orfMean, 225.0f / 300.0f);
    EXPECT_TRUE(stats.found);
    EXPECT_EQ(stats.alternateStart, 190);
    EXPECT_EQ(stats.startMean, 202.5f / 210.0f);  // 190..399
    // The length runs to the candidate's end, stop codon included: 402 - 190 + 1 = 213.
    EXPECT_EQ(stats.startLength, 213);

    // The same candidate without its stop codon, with the readjusted rule.
    stats =
        start_statistics(curve, direct, none, true, 100, 399, readjusted_rule(ReadjustParams{}));
    EXPECT_EQ(stats.orfMean, 225.0f / 300.0f);
    EXPECT_EQ(stats.startMean, 202.5f / 210.0f);
    // 399 - 190 + 1 = 210.
    EXPECT_EQ(stats.startLength, 210);

    // A value of exactly 0.95 triggers, the float just below does not.
    const float below = std::nextafter(0.95f, 0.0f);
    for (float v : {0.95f, below}) {
        // Every frame +1 position reads v, so only the threshold decides the trigger.
        CurveByFrame flat = MakeCurve(600, [=](int frame, long) { return frame == 1 ? v : 0.0f; });
        stats = start_statistics(flat, direct, none, true, 100, 402, fixed_rule());
        EXPECT_EQ(stats.found, v == 0.95f);
    }
}

TEST(StartSearch, FixedRuleNeedsMoreThan149Nucleotides)
{
    // Frame +1 reads 1.0 everywhere, so only the length can prevent the trigger: 100..248 is 149
    // long, 100..249 is 150.
    const CurveByFrame curve = StepCurve(600, 0, 0.0f);
    const StartTable none = MakeTable({}, true);
    EXPECT_FALSE(start_statistics(curve, none, none, true, 100, 248, fixed_rule()).found);
    EXPECT_TRUE(start_statistics(curve, none, none, true, 100, 249, fixed_rule()).found);
    // No length condition for the readjusted rule.
    EXPECT_TRUE(
        start_statistics(curve, none, none, true, 100, 110, readjusted_rule(ReadjustParams{}))
            .found);
}

TEST(StartSearch, NoEntryLeavesTheEndAsStart)
{
    const CurveByFrame curve = StepCurve(600, 200, 0.25f);
    const StartTable none = MakeTable({}, true);
    // With no entries the trigger fires but the alternate start stays at the end, 402.
    StartStatistics stats = start_statistics(curve, none, none, true, 100, 402, fixed_rule());
    EXPECT_EQ(stats.alternateStart, 402);
    EXPECT_EQ(stats.startMean, 0.0f);  // empty range
    // The length from 402 to 402 is 1 although the fixed rule's mean range 402..399 is empty.
    EXPECT_EQ(stats.startLength, 1);
    stats = start_statistics(curve, none, none, true, 100, 399, readjusted_rule(ReadjustParams{}));
    EXPECT_EQ(stats.startMean, 1.0f);  // the single value at the end
    EXPECT_EQ(stats.startLength, 1);
}

TEST(StartSearch, CandidatesOutsideTheGenomeReadZero)
{
    // Every frame reads 0.5 inside a 100-position genome, and positions outside it read 0.
    const CurveByFrame curve = MakeCurve(100, [](int, long) { return 0.5f; });
    const StartTable none = MakeTable({}, true);
    // begin 0 gives frame 0, which has no curve.
    StartStatistics stats =
        start_statistics(curve, none, none, true, 0, 59, readjusted_rule(ReadjustParams{}));
    EXPECT_EQ(stats.frame, 0);
    EXPECT_EQ(stats.orfMean, 0.0f);
    // Direct 91..190 in frame +1: ten positions of 0.5 inside, 90 outside.
    stats = start_statistics(curve, none, none, true, 91, 190, readjusted_rule(ReadjustParams{}));
    EXPECT_EQ(stats.orfMean, 5.0f / 100.0f);
    // A candidate of no position has a mean of 0.
    stats = start_statistics(curve, none, none, true, 50, 51, fixed_rule());
    EXPECT_EQ(stats.orfMean, 0.0f);
}

TEST(Decision, FixedGainAndLengthLimits)
{
    // The smallest float above 0.09.
    const float above = std::nextafter(0.09f, 1.0f);
    struct Case {
        bool found;
        float orfMean, startMean;
        long length;
        bool retained;
    };
    // The gain is startMean - orfMean; it must exceed 0.09 and the length must reach 150, and the
    // candidate without a trigger is not kept.
    const Case cases[] = {
        {true, 0.0f, 0.09f, 200, false},  // a gain of exactly 0.09 in single precision
        {true, 0.0f, above, 200, true},  {true, 0.0f, 0.5f, 150, true},
        {true, 0.0f, 0.5f, 149, false},  {false, 0.0f, 0.5f, 200, false},
    };
    for (const Case& c : cases) {
        // Fields in order: frame, orfMean, found, alternateStart, startMean, startLength.
        StartStatistics stats{1, c.orfMean, c.found, 1, c.startMean, c.length};
        EXPECT_EQ(retain_fixed(stats), c.retained) << c.startMean << " " << c.length;
    }
}

TEST(Decision, ReadjustedSureOrLong)
{
    const ReadjustParams defaults;
    struct Case {
        float orfMean, startMean;
        long length;
        bool retained;
    };
    // With the defaults these cases place L_SUR at 60 and L_PRO at 195, and show that the gain
    // must strictly exceed PROBA_REAJUST_diff, 0.22.
    const Case cases[] = {
        {0.3f, 0.80f, 100, true},   // sure, at least L_SUR
        {0.3f, 0.70f, 190, false},  // below SURE and shorter than L_PRO
        {0.3f, 0.70f, 195, true},   // exactly L_PRO
        {0.3f, 0.80f, 60, true},    // exactly L_SUR
        {0.3f, 0.80f, 59, false},
        {0.0f, 0.22f, 300, false},  // a gain of exactly PROBA_REAJUST_diff
        {0.0f, std::nextafter(0.22f, 1.0f), 300, true},
    };
    for (const Case& c : cases) {
        StartStatistics stats{1, c.orfMean, true, 1, c.startMean, c.length};
        EXPECT_EQ(retain_readjusted(stats, defaults), c.retained) << c.startMean << " " << c.length;
    }
}

// The start statistics as a plain reading of each position and a walk
// through the whole start table at the trigger.
StartStatistics NaiveStatistics(const CurveByFrame& curve,
                                const std::vector<StartEntry>& directStarts,
                                const std::vector<StartEntry>& reverseStarts, bool direct,
                                long begin, long end, const StartRule& rule)
{
    // Frame from begin for direct candidates and from end and the genome size for reverse ones;
    // the alternate start stays at end unless an entry qualifies.
    StartStatistics s{};
    s.frame = direct ? direct_frame(begin) : reverse_frame(end, curve.genomeSize);
    s.alternateStart = end;
    float sum = 0.0f;
    long count = 0;
    // The absolute length, so a candidate whose end lies before begin can still count as long
    // enough.
    const bool longEnough = std::labs(end - begin + 1) >= rule.triggerMinLength;
    // Runs once, at the first trigger position p: picks the start entry, then averages the curve
    // between that entry and the walk's far end.
    auto search = [&](long p) {
        s.found = true;
        float startSum = 0.0f;
        long startCount = 0;
        if (direct) {
            // Scans the whole list and keeps the last entry in the frame, strictly inside the
            // candidate and at least codonSpan before p.
            for (const StartEntry& e : directStarts) {
                if (e.frame == s.frame && begin < e.start && e.start < end &&
                    e.start + rule.codonSpan <= p) {
                    s.alternateStart = e.start;
                }
            }
            // The mean runs from the alternate start to the end less the stop length, while
            // startLength still counts to the end itself.
            for (long k = s.alternateStart; k <= end - rule.stopLength; ++k, ++startCount) {
                startSum += curve_value(curve, s.frame, k);
            }
            s.startLength = end - s.alternateStart + 1;
        } else {
            // Reverse: the first entry in list order at least codonSpan beyond p wins, hence the
            // break.
            for (const StartEntry& e : reverseStarts) {
                if (e.frame == s.frame && begin < e.start && e.start < end &&
                    e.start - rule.codonSpan >= p) {
                    s.alternateStart = e.start;
                    break;
                }
            }
            // The mean runs from begin plus the stop length up to the alternate start.
            for (long k = begin + rule.stopLength; k <= s.alternateStart; ++k, ++startCount) {
                startSum += curve_value(curve, s.frame, k);
            }
            s.startLength = s.alternateStart - begin + 1;
        }
        s.startMean = startCount > 0 ? startSum / static_cast<float>(startCount) : 0.0f;
    };
    if (direct) {
        for (long p = begin; p <= end - rule.stopLength; ++p, ++count) {
            const float v = curve_value(curve, s.frame, p);
            sum += v;
            // Positions begin..begin+2 cannot trigger, nor can any after the first trigger.
            if (!s.found && v >= rule.trigger && longEnough && p >= begin + 3) search(p);
        }
    } else {
        for (long p = end; p >= begin + rule.stopLength; --p, ++count) {
            const float v = curve_value(curve, s.frame, p);
            sum += v;
            // Mirrored: the three positions nearest end cannot trigger.
            if (!s.found && v >= rule.trigger && longEnough && p <= end - 3) search(p);
        }
    }
    // An empty walk, as when end - stopLength falls below begin, gives a mean of 0.
    s.orfMean = count > 0 ? sum / static_cast<float>(count) : 0.0f;
    return s;
}

TEST(StartStatisticsProperty, SameAsThePlainReading)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 200; ++round) {
        // Mostly low values with a few strong ones, so that triggers fall
        // anywhere in the candidates, and start entries on most positions.
        const long size = 50 + static_cast<long>(rng() % 250);
        std::uniform_real_distribution<float> value(0.0f, 0.6f);
        const CurveByFrame curve =
            MakeCurve(size, [&](int, long) { return rng() % 25 == 0 ? 0.99f : value(rng); });
        std::vector<StartEntry> directList;
        std::vector<StartEntry> reverseList;
        // Up to 3 × size entries at positions -10..size+9, split between the lists; reverse
        // entries are shifted by two, as the list reader does for reverse lists.
        for (int k = static_cast<int>(rng() % (3 * size)); k > 0; --k) {
            const long pos = static_cast<long>(rng() % (size + 20)) - 10;
            if (rng() % 2 == 0) {
                directList.push_back({direct_frame(pos), pos});
            } else {
                reverseList.push_back({reverse_frame(pos + 2, size), pos + 2});
            }
        }
        const StartTable directTable = MakeTable(directList, false);
        const StartTable reverseTable = MakeTable(reverseList, true);
        ReadjustParams params;
        // The readjusted parameter varies from 0.70 to 0.99 so the rule is checked away from its
        // default.
        params.PROBA_REAJUST = 0.7f + static_cast<float>(rng() % 30) / 100.0f;
        const StartRule rules[] = {fixed_rule(), readjusted_rule(params)};
        for (int k = 0; k < 30; ++k) {
            // begin from -20 to size + 19 and end from 20 before begin to 9 or 379 after it, so
            // short, reversed and off-genome candidates all occur.
            const long begin = static_cast<long>(rng() % (size + 40)) - 20;
            const long end = begin + static_cast<long>(rng() % (rng() % 2 == 0 ? 30 : 400)) - 20;
            const bool direct = rng() % 2 == 0;
            for (const StartRule& rule : rules) {
                StartStatistics fast =
                    start_statistics(curve, directTable, reverseTable, direct, begin, end, rule);
                StartStatistics slow =
                    NaiveStatistics(curve, directList, reverseList, direct, begin, end, rule);
                ASSERT_EQ(fast.frame, slow.frame);
                ASSERT_EQ(fast.orfMean, slow.orfMean);
                ASSERT_EQ(fast.found, slow.found);
                // Without a trigger only frame, orfMean and found are compared.
                if (!slow.found) continue;
                ASSERT_EQ(fast.alternateStart, slow.alternateStart) << begin << ".." << end;
                ASSERT_EQ(fast.startMean, slow.startMean);
                ASSERT_EQ(fast.startLength, slow.startLength);
            }
        }
    }
}

}  // namespace
