// The two genome rules on the same inputs, the complement, and the 60-letter
// lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "genomeFasta.h"
#include "textStream.h"
#include "allRecordsRule.h"

namespace {

std::string firstRecord(const std::string& content)
{
    std::FILE* file = testing_support::textStream(content);
    std::string letters;
    const long count = common::readFirstRecordAfterFirstLine(file, &letters);
    std::rewind(file);
    EXPECT_EQ(common::readFirstRecordAfterFirstLine(file, nullptr), count);
    std::fclose(file);
    EXPECT_EQ(count, static_cast<long>(letters.size()));
    return letters;
}

std::string allRecords(const std::string& content)
{
    std::FILE* file = testing_support::textStream(content);
    std::string letters = "left over";
    common::readAllRecordsWithoutHeadersOrBlanks(file, letters);
    std::fclose(file);
    return letters;
}

// The first-record rule on the whole text, one character at a time with a
// look ahead for the LF that makes a CR part of a line end.
std::string firstRecordOfText(const std::string& text)
{
    const std::size_t headerEnd = text.find('\n');
    if (headerEnd == std::string::npos) return "";
    std::size_t end = text.find('>', headerEnd + 1);
    if (end == std::string::npos) end = text.size();
    std::string sequence;
    for (std::size_t k = headerEnd + 1; k < end; ++k) {
        const char c = text[k];
        if (c == '\n') continue;
        if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') continue;
        sequence += c;
    }
    return sequence;
}

// The letters GenomeTextReader gives for `text` fed in blocks that end at
// the places `cuts` (ascending).
std::string readInBlocks(const std::string& text, bool allRecords,
                         const std::vector<std::size_t>& cuts)
{
    std::string letters;
    common::GenomeTextReader reader(allRecords, &letters);
    std::size_t from = 0;
    bool going = true;
    for (std::size_t k = 0; k <= cuts.size() && going; ++k) {
        const std::size_t to = k < cuts.size() ? cuts[k] : text.size();
        going = reader.feed(text.data() + from, text.data() + to);
        from = to;
    }
    if (going) reader.finish();
    EXPECT_EQ(reader.count(), static_cast<long>(letters.size()));
    return letters;
}

// A random text of the characters that matter to the rules.
std::string randomGenomeText(std::mt19937& random, int maxLength)
{
    const char alphabet[] = {'A', 'c', 'N', '\r', '\n', '\r', '\n', ' ', '\t', '>'};
    std::uniform_int_distribution<int> letter(0, sizeof alphabet - 1);
    std::string text;
    for (int k = std::uniform_int_distribution<int>(0, maxLength)(random); k > 0; --k) {
        text += alphabet[letter(random)];
    }
    return text;
}

}  // namespace

TEST(GenomeRules, BothRulesOnTheSameFiles)
{
    const struct {
        const char* content;
        const char* firstRecord;  // first record after the first line (pelcor_*)
        const char* allRecords;   // all records, headers and blanks dropped (Dexolin)
    } cases[] = {
        {"", "", ""},
        {">only a header", "", ""},
        {">no newline", "", ""},
        {">only a header line\n", "", ""},
        {">g\nACGT\nacgt\n", "ACGTacgt", "ACGTacgt"},
        // later records: only Dexolin reads them
        {">g one\nACGT\nacg\n>second\nTTTT\n", "ACGTacg", "ACGTacgTTTT"},
        {">g1\nAC\n>g2 second\nGT\n", "AC", "ACGT"},
        {">a\nACGTA\nCC\r\n>b\nGGGG\n", "ACGTACC", "ACGTACCGGGG"},
        // the first line is skipped whatever it holds; a '>' inside a line
        // ends pelcor's record and starts a header line for Dexolin
        {"ACGT\nACGT", "ACGT", "ACGTACGT"},
        {"AC>note\nGT", "GT", "ACGT"},
        // blanks are letters of pelcor's record and dropped by Dexolin
        {">g\nAC GT\n", "AC GT", "ACGT"},
        {"A C\tG 1 n R\n", "", "ACG1nR"},
        // a CR before a LF is part of the line end; any other CR is a letter
        {">g\r\nAC\r\nGT\r\n", "ACGT", "ACGT"},
        {">g\nA\rC\n", "A\rC", "A\rC"},
        {"AC\rGT\n", "", "AC\rGT"},
        {"AC\r\r\nGT", "GT", "AC\rGT"},
        {"ACGT\r", "", "ACGT\r"},
        {"AC\r>h\nGT", "GT", "AC\rGT"},
        {">g\nAC\r>h\nGT\r", "AC\r", "AC\rGT\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstRecord(c.content), c.firstRecord) << "content \"" << c.content << "\"";
        EXPECT_EQ(allRecords(c.content), c.allRecords) << "content \"" << c.content << "\"";
    }
}

TEST(GenomeRules, FirstRecordReadInBlocksAsOnTheWholeText)
{
    // Files of several read blocks, so that CR LF pairs and the first line
    // fall across block ends.
    const char alphabet[] = {'A', 'c', 'N', '\r', '\n', '\r', '\n', ' ', '\t'};
    std::mt19937 random(1414);
    std::uniform_int_distribution<int> letter(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> length(0, 300000);
    for (int trial = 0; trial < 20; ++trial) {
        std::string content;
        for (int k = length(random); k > 0; --k) content += alphabet[letter(random)];
        if (trial % 4 == 1) content.insert(content.size() / 2, ">next record\n");
        ASSERT_EQ(firstRecord(content), firstRecordOfText(content)) << "trial " << trial;
    }
}

TEST(Complement, UpperCaseComplementAndNForAnyOtherByte)
{
    const std::string from = "AaCcGgTtNnRx-\r";
    std::string to;
    for (char c : from) to += common::complementBase(c);
    EXPECT_EQ(to, "TTGGCCAANNNNNN");
    EXPECT_EQ(common::complementBase('\xff'), 'N');
}

TEST(SixtyLetterLines, ALineFeedAfterEverySixtiethLetter)
{
    for (int count : {0, 1, 59, 60, 61, 120, 121}) {
        std::string out;
        common::SixtyLetterLines lines(out);
        for (int k = 0; k < count; ++k) lines.put('a');
        std::string expected;
        for (int k = 0; k < count; ++k) expected += (k % 60 == 59) ? "a\n" : "a";
        EXPECT_EQ(out, expected) << count;
        EXPECT_EQ(lines.lineOpen(), count % 60 != 0) << count;
    }
}

TEST(GenomeRules, BlocksCutAnywhereGiveTheLettersOfTheWholeText)
{
    // Every block end: inside a header line, between the CR and the LF of a
    // line end, right after a '>'; the two rules each against a plain
    // character-by-character reading.
    std::mt19937 random(2718);
    for (int trial = 0; trial < 3000; ++trial) {
        const std::string text = randomGenomeText(random, 40);
        std::vector<std::size_t> cuts;
        for (std::size_t at = 0; at <= text.size(); ++at) {
            if (random() % 3 == 0) cuts.push_back(at);
        }
        ASSERT_EQ(readInBlocks(text, false, cuts), firstRecordOfText(text)) << "trial " << trial;
        ASSERT_EQ(readInBlocks(text, true, cuts), testing_support::lettersOfAllRecords(text))
            << "trial " << trial;
        ASSERT_EQ(readInBlocks(text, true, {}), testing_support::lettersOfAllRecords(text))
            << "trial " << trial;
    }
}

TEST(GenomeRules, AllRecordsReadFromAFileAsOnTheWholeText)
{
    // Files of several read blocks, headers and blanks among the letters.
    std::mt19937 random(3141);
    for (int trial = 0; trial < 10; ++trial) {
        const std::string content = randomGenomeText(random, 300000);
        ASSERT_EQ(allRecords(content), testing_support::lettersOfAllRecords(content))
            << "trial " << trial;
    }
}
