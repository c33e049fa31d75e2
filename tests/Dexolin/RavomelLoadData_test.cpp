#include "RavomelLoadData.h"
#include "getElementFromString.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include "textStream.h"

namespace {

// Lines read by readLine from a stream holding `content`.
std::vector<std::string> readAllLines(const std::string& content)
{
    std::FILE* file = testing_support::textStream(content);
    std::vector<std::string> lines;
    std::string line;
    while (dexolin::readLine(file, line)) lines.push_back(line);
    std::fclose(file);
    return lines;
}

TEST(ReadLine, WholeLinesWithTheirNewline)
{
    const std::string longLabel(100000, 'x');
    const struct {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a 1 2 3\n", {"a 1 2 3\n"}},
        {"a 1 2 3\nb 1 4 5\n", {"a 1 2 3\n", "b 1 4 5\n"}},
        // a last line without newline is given one
        {"a 1 2 3\nb 1 4 5", {"a 1 2 3\n", "b 1 4 5\n"}},
        {"\n\n", {"\n", "\n"}},
        {"a\r\n", {"a\r\n"}},
        // a long line is one line, never pieces
        {longLabel + " 1 2 3\nb", {longLabel + " 1 2 3\n", "b\n"}},
        // a NUL byte is an ordinary byte of the line
        {std::string("\0b\n", 3), {std::string("\0b\n", 3)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAllLines(c.content), c.lines)
            << "content of " << c.content.size() << " bytes";
    }
}

std::vector<std::pair<int, int>> segmentsOf(const dexolin::CDS& cds)
{
    std::vector<std::pair<int, int>> segments;
    for (int s = 0; s < cds.nbCds; ++s) segments.emplace_back(cds.pos[s].begin, cds.pos[s].end);
    return segments;
}

TEST(LoadDataFromLine, LabelFrameAndSegments)
{
    const struct {
        const char* line;
        const char* label;
        int strand;
        std::vector<std::pair<int, int>> segments;
    } cases[] = {
        {"lab 1 10 12\n", "lab", 1, {{10, 12}}},
        {"  lab\t-2  10\t 12  \n", "lab", -2, {{10, 12}}},
        {"j 1 1 3 7 9\n", "j", 1, {{1, 3}, {7, 9}}},
        {"j 1 1 3 7 9\r\n", "j", 1, {{1, 3}, {7, 9}}},
        // an unpaired last number is ignored
        {"j 1 1 3 7\n", "j", 1, {{1, 3}}},
        {"j 1 1\n", "j", 1, {}},
        // a non-numeric frame reads as 0
        {"k abc 4 5\n", "k", 0, {{4, 5}}},
        // a label alone keeps its newline, as the last field of the line
        {"lab\n", "lab\n", 0, {}},
    };
    for (const auto& c : cases) {
        dexolin::CDS cds;
        dexolin::loadDataFromLine(c.line, cds);
        EXPECT_EQ(cds.label, c.label) << c.line;
        EXPECT_EQ(cds.strand, c.strand) << c.line;
        EXPECT_EQ(segmentsOf(cds), c.segments) << c.line;
    }
}

TEST(LoadDataFromLine, RecordIsReplacedLineByLine)
{
    dexolin::CDS cds;
    dexolin::loadDataFromLine("first 1 1 2 3 4 5 6\n", cds);
    dexolin::loadDataFromLine("second -1 7 8\n", cds);
    EXPECT_EQ(cds.label, "second");
    EXPECT_EQ(cds.strand, -1);
    EXPECT_EQ(segmentsOf(cds), (std::vector<std::pair<int, int>>{{7, 8}}));
}

TEST(LoadDataFromLine, ManySegmentsOnOneLine)
{
    std::string line = "big 1";
    std::vector<std::pair<int, int>> expected;
    for (int s = 1; s <= 5000; ++s) {
        line += " " + std::to_string(10 * s) + " " + std::to_string(10 * s + 2);
        expected.emplace_back(10 * s, 10 * s + 2);
    }
    line += "\n";
    dexolin::CDS cds;
    dexolin::loadDataFromLine(line, cds);
    EXPECT_EQ(cds.label, "big");
    EXPECT_EQ(segmentsOf(cds), expected);
}

}  // namespace

TEST(LoadDataFromLine, SameAsFieldByFieldWithTheTokenizer)
{
    // Random lines of the characters that matter to the split (blanks, tabs,
    // CR and LF inside and at the end, signs, digits, letters): the record
    // equals the one read field by field with getElementFromLine, label,
    // frame, then one segment per pair of fields present.
    const char alphabet[] = {' ', ' ', '\t', '\r', '\n', '-', '+', '1', '2', '9', '0', 'a', 'x'};
    std::mt19937 random(8080);
    dexolin::CDS cds;
    for (int trial = 0; trial < 20000; ++trial) {
        std::string line;
        for (int k = static_cast<int>(random() % 40); k > 0; --k) {
            line += alphabet[random() % sizeof alphabet];
        }
        if (random() % 2 == 0) line += '\n';
        dexolin::loadDataFromLine(line, cds);

        const std::optional<std::string> label = getElementFromLine(line, 1);
        const std::optional<std::string> frame = getElementFromLine(line, 2);
        std::vector<std::pair<int, int>> segments;
        for (int k = 3;; k += 2) {
            const std::optional<std::string> begin = getElementFromLine(line, k);
            const std::optional<std::string> end = getElementFromLine(line, k + 1);
            if (!begin || !end) break;
            segments.emplace_back(readInteger(*begin), readInteger(*end));
        }
        ASSERT_EQ(cds.label, label.value_or("")) << "trial " << trial;
        ASSERT_EQ(cds.strand, frame ? readInteger(*frame) : 0) << "trial " << trial;
        ASSERT_EQ(segmentsOf(cds), segments) << "trial " << trial;
    }
}
