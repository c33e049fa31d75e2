// Genome texts whose letters are used where they lie: which layouts qualify,
// and that their letters are those of the loader's rule.
#include "RavomelGenomeInPlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include "allRecordsRule.h"

namespace {

// The letters the layout places in `text`.
std::string lettersInPlace(const std::string& text, const dexolin::EqualLines& lines)
{
    std::string letters;
    for (long k = 0; k < lines.letters; ++k) {
        letters += text[static_cast<std::size_t>(lines.first + k + k / lines.width)];
    }
    return letters;
}

std::optional<dexolin::EqualLines> layoutOf(const std::string& text)
{
    return dexolin::equalLinesOf(text.data(), text.data() + text.size());
}

}  // namespace

TEST(GenomeInPlace, LayoutsThatQualifyAndThoseThatDoNot)
{
    std::string manyLines;
    for (int k = 0; k < 200; ++k) manyLines += std::string(60, "ACGT"[k % 4]) + "\n";
    const struct {
        std::string text;
        bool qualifies;
        long width;
    } cases[] = {
        {">g\nACGT\nAC\n", true, 4},
        {">g\nACGT\nACGT", true, 4},  // no line feed at the end
        {">g\nACGT\nACGT\nA", true, 4},
        {"ACGT\nAC\n", true, 4},  // no header
        {">g\nA\nC\nG\n", true, 1},
        {">g with words\tand tabs\r\nACGTN\nnRYk-\n", true, 5},
        {">h\n" + manyLines + "AC\n", true, 60},
        {">h\n" + manyLines, true, 60},
        // the rule would drop or keep bytes differently: read letter by letter
        {">g\nACGT\r\nACGT\r\n", false, 0},
        {">g\nAC T\nACGT\n", false, 0},
        {">g\nACGT\nACGT\n\n", false, 0},
        {">g\nACGT\nACGTA\n", false, 0},
        {">g\nACGT\nAC\nAC\n", false, 0},
        {">g\nACGT\n>h\nACGT\n", false, 0},
        {">g\nAC>T\n", false, 0},
        {">g\n\nACGT\n", false, 0},
        {">g\nACGT\nA\rGT\n", false, 0},
        {">h\n" + manyLines + "ACGT\nACGT\n", false, 0},
        {">h\n" + manyLines.substr(0, 6100) + "ACG T" + manyLines.substr(6105), false, 0},
        // no letter at all
        {"", false, 0},
        {">g", false, 0},
        {">g\n", false, 0},
    };
    for (const auto& c : cases) {
        const std::optional<dexolin::EqualLines> lines = layoutOf(c.text);
        ASSERT_EQ(lines.has_value(), c.qualifies) << c.text.substr(0, 40);
        if (!lines) continue;
        EXPECT_EQ(lines->width, c.width) << c.text.substr(0, 40);
        EXPECT_EQ(lettersInPlace(c.text, *lines), testing_support::lettersOfAllRecords(c.text))
            << c.text.substr(0, 40);
    }
}

TEST(GenomeInPlace, LettersInPlaceAreThoseOfTheRule)
{
    // Texts in lines of equal width, most of them spoiled at one random place
    // (a byte the rule drops or keeps, a line feed added or taken away): a
    // layout found must give the letters of the rule, and unspoiled texts
    // must qualify.
    std::mt19937 random(6161);
    const char spoilers[] = {'\n', '\r', ' ', '\t', '>', 'A'};
    for (int trial = 0; trial < 20000; ++trial) {
        const long width = 1 + static_cast<long>(random() % 70);
        const long letters = static_cast<long>(random() % 600);
        std::string text = random() % 4 == 0 ? "" : ">rec " + std::to_string(trial) + "\n";
        for (long k = 0; k < letters; ++k) {
            text += "ACGTNacgtn"[random() % 10];
            if (k % width == width - 1 || k == letters - 1) text += '\n';
        }
        if (random() % 5 == 0 && !text.empty() && text.back() == '\n') text.pop_back();
        const bool spoiled = random() % 3 != 0 && !text.empty();
        if (spoiled) {
            const std::size_t at = random() % text.size();
            const char spoiler = spoilers[random() % sizeof spoilers];
            if (random() % 2 == 0) {
                text.insert(at, 1, spoiler);
            } else {
                text[at] = spoiler;
            }
        }
        const std::optional<dexolin::EqualLines> lines = layoutOf(text);
        if (!spoiled && letters > 0) {
            ASSERT_TRUE(lines.has_value()) << "trial " << trial;
        }
        if (lines) {
            ASSERT_EQ(lettersInPlace(text, *lines), testing_support::lettersOfAllRecords(text))
                << "trial " << trial;
        }
    }
}
