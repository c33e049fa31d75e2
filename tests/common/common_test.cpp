// The shared plumbing: lines, integers in text, input files, checked output
// and exhausted memory.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "inputFile.h"
#include "integerText.h"
#include "lineReader.h"
#include "outOfMemory.h"
#include "output.h"
#include "textStream.h"

namespace {

// Every line common::readLine gives for `text`.
std::vector<std::string> linesOf(const std::string& text)
{
    // The stream from textStream is read to its end and closed here, so each call works on a fresh
    // stream holding only `text`.
    std::FILE* stream = testing_support::textStream(text);
    std::vector<std::string> lines;
    // readLine returns false once nothing is left, so an empty text gives no line at all, while a
    // final line without a line feed still comes out.
    std::string line;
    while (common::readLine(stream, line)) lines.push_back(line);
    std::fclose(stream);
    return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(ReadLine, SplitsOnLineFeedsOnlyAndKeepsALastLineWithoutOne)
{
    EXPECT_EQ(linesOf(""), Lines{});
    EXPECT_EQ(linesOf("\n"), Lines{""});
    EXPECT_EQ(linesOf("a\n\nb"), (Lines{"a", "", "b"}));
    // Only the LF ends a line: the CR of a CR LF pair stays at the end of the line.
    EXPECT_EQ(linesOf("a\r\nb\n"), (Lines{"a\r", "b"}));
    // A line of 100000 letters checks that a line longer than any fixed read buffer comes back
    // whole, and that the line after it is not disturbed.
    const std::string longLine(100000, 'x');
    EXPECT_EQ(linesOf(longLine + "\nend\n"), (Lines{longLine, "end"}));
}

TEST(ReadClampedInt, ReadsTheLeadingNumberAndHoldsItInTheIntRange)
{
    struct Case {
        const char* text;
        bool read;
        int value;
    };
    // The cases sit at the edges: leading blanks and a '+' or '-' sign are taken, reading stops at
    // the first non-digit ("12.9" gives 12), values past the int range clamp to INT_MAX or
    // INT_MIN, and a text with no digit after the blanks and sign is refused.
    const Case cases[] = {
        {"42", true, 42},
        {"  -7 rest", true, -7},
        {"+3x", true, 3},
        {"12.9", true, 12},
        {"99999999999", true, INT_MAX},
        {"-99999999999", true, INT_MIN},
        {"2147483647", true, INT_MAX},
        {"", false, 555},
        {"x1", false, 555},
        {"-", false, 555},
        {" ", false, 555},
    };
    for (const Case& c : cases) {
        // 555 is the value a refused read must leave untouched.
        int value = 555;
        EXPECT_EQ(common::readClampedInt(c.text, value), c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(IntegerText, WholeFieldsAreNumbersAndNothingElse)
{
    struct Case {
        const char* text;
        bool read;
        long value;
    } const longs[] = {
        {"42", true, 42},  {"-7", true, -7},  {"+3", true, 3}, {"100", true, 100},
        {"101", false, 0}, {"-11", false, 0}, {"", false, 0},  {" 4", false, 0},
        {"4 ", false, 0},  {"4x", false, 0},  {"x", false, 0}, {"99999999999999999999", false, 0},
    };
    for (const Case& c : longs) {
        long value = 0;
        // The bounds -10 and 100 are inclusive: 100 is read, 101 and -11 are refused, as are
        // blanks on either side, trailing text and a number past the range of long; refused reads
        // leave the value at 0.
        EXPECT_EQ(common::readWholeLong(c.text, -10, 100, value), c.read) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    double d = 0;
    EXPECT_TRUE(common::readWholeDouble("-0.6", d));
    EXPECT_EQ(d, -0.6);
    // Texts that are empty, blank-led, trailed by other text or not finite ("nan", "inf", and
    // "1e999", which overflows a double) are refused, and d keeps 7.
    for (const char* bad : {"", " 1", "1.5x", "nan", "inf", "1e999"}) {
        d = 7;
        EXPECT_FALSE(common::readWholeDouble(bad, d)) << '"' << bad << '"';
        EXPECT_EQ(d, 7) << '"' << bad << '"';
    }
}

TEST(InputFile, RefusesDirectoriesAndMissingFiles)
{
    // A directory is refused just like a missing path, though it can be opened for reading on
    // POSIX systems.
    EXPECT_EQ(common::openInputFile("/"), nullptr);
    EXPECT_EQ(common::openInputFile("/no/such/file"), nullptr);
    EXPECT_TRUE(common::isDirectory("/"));
    EXPECT_FALSE(common::isDirectory("/no/such/file"));
    // The file is made in the current directory and removed at the end.
    const char* const name = "common_test_input.txt";
    std::FILE* out = std::fopen(name, "w");
    ASSERT_NE(out, nullptr);
    std::fputs("x\n", out);
    std::fclose(out);
    std::FILE* in = common::openInputFile(name);
    ASSERT_NE(in, nullptr);
    // isDirectory is checked both on an open stream and on a path.
    EXPECT_FALSE(common::isDirectory(in));
    EXPECT_FALSE(common::isDirectory(name));
    std::fclose(in);
    std::remove(name);
}

TEST(Output, AFileWhoseWritesFailedIsNotWritten)
{
    // Every write to /dev/full fails for lack of space; the four bytes may wait in the stdio
    // buffer, so the failure can surface only when the stream is flushed at close.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    std::fputs("lost", full);
    EXPECT_FALSE(common::fileWrittenAndClosed(full));
    std::FILE* sink = std::fopen("/dev/null", "w");
    ASSERT_NE(sink, nullptr);
    std::fputs("kept", sink);
    EXPECT_TRUE(common::fileWrittenAndClosed(sink));
}

TEST(OutOfMemory, CallsTheProgramsHandlerOnlyWhenMemoryRunsOut)
{
    int failures = 0;
    struct Ended {};
    // The handler throws so that it never returns into orOnOutOfMemory, as the program's exit
    // would not, and counts its calls.
    const auto fail = [&] {
        ++failures;
        throw Ended{};  // stands for the program's exit
    };
    // On success the callable's value passes through and the handler is not called; a
    // std::bad_alloc from the callable calls the handler once.
    EXPECT_EQ(common::orOnOutOfMemory([] { return 7; }, fail), 7);
    EXPECT_EQ(failures, 0);
    EXPECT_THROW(common::orOnOutOfMemory([]() -> int { throw std::bad_alloc(); }, fail), Ended);
    EXPECT_EQ(failures, 1);
}
