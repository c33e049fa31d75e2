// Record layouts, formatted scanning and genome FASTA reading of the candidate tools.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "pelcorFiles.h"
#include "pelcorFormats.h"
#include "pelcorScan.h"

namespace {

// Wraps append_seq_line in a fresh string so each expectation compares the whole line, newline
// included.
std::string SeqLine(long begin, long end, int frame)
{
    std::string out;
    append_seq_line(out, begin, end, frame);
    return out;
}

// Writes the bytes in binary mode under gtest's temporary directory and returns the path; binary
// mode keeps the carriage return of the size test as written, so the reader really sees it.
std::string WriteTemp(const std::string& name, const std::string& content)
{
    std::string path = testing::TempDir() + name;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
    return path;
}

TEST(SeqList, FixedWidthWithSignAndLongValues)
{
    // Each coordinate fills ten characters, zeros padding after any minus sign (-3 becomes
    // -000000003), while the frame is printed as a plain signed number.
    EXPECT_EQ(SeqLine(100, 396, 2), ">seq 0000000100 0000000396 2\n");
    EXPECT_EQ(SeqLine(7, -3, 0), ">seq 0000000007 -000000003 0\n");
    // A value wider than ten characters, here eleven digits, is written whole rather than cut.
    EXPECT_EQ(SeqLine(12345678901L, 1, -1), ">seq 12345678901 0000000001 -1\n");
}

TEST(Rows, StatAndReadjustedRowsPrintSixDecimals)
{
    std::string out;
    // The stat row starts with the given label, then three whole numbers, two floats with six
    // decimals (0.0625 gives 0.062500) and the frame.
    append_stat_row(out, "x>y", 120, 180, 413, 0.5f, 0.0625f, 3);
    EXPECT_EQ(out, "x>y 120 180 413 0.500000 0.062500 3\n");
    out.clear();
    // The readjusted row takes no label and always starts with >seq; negative numbers keep their
    // sign without padding.
    append_restat_row(out, -5, 0, 12, 1.0f, 0.125f, -2);
    EXPECT_EQ(out, ">seq -5 0 12 1.000000 0.125000 -2\n");
}

TEST(Rows, LabelsOfAnyLengthAreWrittenWhole)
{
    // A thousand-letter label checks that no fixed-size buffer limits the row.
    const std::string label = ">" + std::string(1000, 'L');
    std::string out;
    append_stat_row(out, label, 1, 1, 2, 0.0f, 0.0f, 1);
    EXPECT_EQ(out, label + " 1 1 2 0.000000 0.000000 1\n");
    out.clear();
    // The header fields appear in the text in the order of this initialiser, the two floats with
    // six decimals and the two characters last.
    FilteredHeader header{1, 2, 3, 4, 5, 0.25f, 0.75f, -3, 'R', '7'};
    // The number follows the prefix with no separator, and 12345, longer than four digits, is
    // written whole.
    append_filtered_header(out, std::string(600, 'p'), 12345, header);
    EXPECT_EQ(out, ">" + std::string(600, 'p') + "12345 1 2 3 4 5 0.250000 0.750000 -3 R 7\n");
}

TEST(FilteredFile, HeaderNumberHasFourDigits)
{
    std::string out;
    // The number 7 is padded to four digits, giving genome0007.
    append_filtered_header(out, "genome", 7,
                           FilteredHeader{120, 180, 416, 297, 237, 0.5f, 0.9f, 3, 'D', '1'});
    EXPECT_EQ(out, ">genome0007 120 180 416 297 237 0.500000 0.900000 3 D 1\n");
}

TEST(FilteredFile, SequenceLinesOfSixtyLetters)
{
    // Sixty-two letters at 1-based positions: A at 1..59, C at 60, G at 61, T at 62, so the cases
    // can cross the sixty-letter line break.
    const std::string genome = std::string(59, 'A') + "CG" + "T";
    struct Case {
        long from, to;
        bool reverse;
        std::string expected;
    };
    // Positions are inclusive: 1..60 fills exactly one line, 1..61 wraps G onto a second line,
    // reverse 2..62 is the complement of 61 letters read backwards (A, C, G, then T's), and from
    // above to gives no text at all.
    const Case cases[] = {
        {1, 60, false, std::string(59, 'A') + "C\n"},
        {1, 61, false, std::string(59, 'A') + "C\nG\n"},
        {2, 62, true, "ACG" + std::string(57, 'T') + "\nT\n"},
        {5, 4, false, ""},
    };
    for (const Case& c : cases) {
        std::string out;
        append_sequence_lines(out, genome, c.from, c.to, c.reverse);
        EXPECT_EQ(out, c.expected) << c.from << ".." << c.to;
    }
}

TEST(FilteredFile, ReverseComplementIsUpperCaseWithN)
{
    const std::string genome = "aCgTnR";
    std::string out;
    // Reverse 1..4 reads TgCa backwards and complements it to ACGT, in upper case whatever the
    // input case.
    append_sequence_lines(out, genome, 1, 4, true);
    EXPECT_EQ(out, "ACGT\n");
    out.clear();
    // Over 1..6 the n and the R both come out as N in the reverse complement.
    append_sequence_lines(out, genome, 1, 6, true);
    EXPECT_EQ(out, "NNACGT\n");
    out.clear();
    // The forward strand is copied as it stands, lower case and R included.
    append_sequence_lines(out, genome, 1, 6, false);
    EXPECT_EQ(out, "aCgTnR\n");
}

TEST(FilteredFile, LabelPrefix)
{
    // The cases show the prefix runs from after the last slash to the last dot; a name with no dot
    // is kept whole, and when the last dot lies before the last slash, as in ../genome, or nothing
    // precedes it, the prefix is empty.
    const std::pair<std::string, std::string> cases[] = {
        {"/data/run.1/genome.fna", "genome"},
        {"genome", "genome"},
        {"../genome", ""},
        {"/data/genome.fna", "genome"},
        {"a.b.fna", "a.b"},
        {"dir/.fna", ""},
        {"dir/", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(label_prefix(c.first), c.second) << c.first;
}

TEST(GenomeFasta, GetsizeCountsTheGenomeRecord)
{
    // Only the first record is counted: 5 + 2 = 7 letters, the carriage return left out and the
    // second record ignored.
    EXPECT_EQ(fasta_getsize(WriteTemp("two.fna", ">a\nACGTA\nCC\r\n>b\nGGGG\n")), 7);
    // A header with no sequence gives 0, while a missing file gives -1, so the two can be told
    // apart.
    EXPECT_EQ(fasta_getsize(WriteTemp("one_line.fna", ">a\n")), 0);
    EXPECT_EQ(fasta_getsize(testing::TempDir() + "does_not_exist.fna"), -1);
    std::string genome;
    // The sequence lines are joined without their line breaks, and a last line with no newline is
    // still read.
    EXPECT_TRUE(load_genome_sequence(WriteTemp("g.fna", ">a\nAC\nGT"), genome));
    EXPECT_EQ(genome, "ACGT");
    EXPECT_FALSE(load_genome_sequence(testing::TempDir() + "does_not_exist.fna", genome));
}

TEST(Scanner, NumbersTokensAndLiterals)
{
    // Tabs, a newline, leading zeros, an explicit plus sign, an exponent and a 400-letter word
    // cover the scanner's forms in one text.
    const std::string text = "  tok1\t-0000042 +7 0.5e1\n  " + std::string(400, 'z') + " >seq 1";
    TextScanner sc = make_scanner(text);
    std::string token;
    long number = 0;
    int small = 0;
    float real = 0.0f;
    ASSERT_TRUE(scan_token(sc, token));
    EXPECT_EQ(token, "tok1");
    // scan_long skips the white space before the number and reads -0000042 as -42.
    ASSERT_EQ(scan_long(sc, number), SCAN_READ);
    EXPECT_EQ(number, -42);
    ASSERT_EQ(scan_int(sc, small), SCAN_READ);
    EXPECT_EQ(small, 7);
    ASSERT_TRUE(scan_float(sc, real));
    EXPECT_EQ(real, 5.0f);
    // The 400-letter token is read whole, not cut at some buffer size.
    ASSERT_TRUE(scan_token(sc, token));
    EXPECT_EQ(token.size(), 400u);
    EXPECT_FALSE(scan_literal(sc, ">seq"));  // no white space is skipped before a literal
    // After the token the position sits on the space before >seq, so the literal matches only once
    // that space is skipped.
    skip_space(sc);
    EXPECT_TRUE(scan_literal(sc, ">seq"));
    ASSERT_EQ(scan_long(sc, number), SCAN_READ);
    EXPECT_EQ(number, 1);
    // At the end of the text both readers fail, the token reader with false and scan_long with
    // SCAN_NONE rather than an out-of-range code.
    EXPECT_FALSE(scan_token(sc, token));
    EXPECT_EQ(scan_long(sc, number), SCAN_NONE);
}

TEST(Scanner, MissingAndOversizedNumbers)
{
    struct Case {
        std::string text;
        ScanNumber longResult;
        ScanNumber intResult;
    };
    // 12x reads 12 and stops at the x; 3000000000 fits the long field but not an int;
    // 1000000000000000001 is out of range even for the long field, so SCAN_LONG_LIMIT lies below
    // it although a 64-bit long could hold it.
    const Case cases[] = {
        {"abc", SCAN_NONE, SCAN_NONE},
        {"-", SCAN_NONE, SCAN_NONE},
        {"", SCAN_NONE, SCAN_NONE},
        {"12x", SCAN_READ, SCAN_READ},
        {"3000000000", SCAN_READ, SCAN_OUT_OF_RANGE},
        {"1000000000000000001", SCAN_OUT_OF_RANGE, SCAN_OUT_OF_RANGE},
        {"99999999999999999999999", SCAN_OUT_OF_RANGE, SCAN_OUT_OF_RANGE},
    };
    for (const Case& c : cases) {
        long l = 0;
        int i = 0;
        // Two scanners, since each read moves its own scanner's position.
        TextScanner a = make_scanner(c.text);
        TextScanner b = make_scanner(c.text);
        EXPECT_EQ(scan_long(a, l), c.longResult) << c.text;
        EXPECT_EQ(scan_int(b, i), c.intResult) << c.text;
    }
}

// A number-like text: sign, digits, point, digits, then something after.
std::string RandomNumberText(std::mt19937& rng)
{
    // The empty sign appears twice so half the drawn texts are unsigned.
    static const char* const signs[] = {"", "", "-", "+"};
    static const char* const tails[] = {"",  "",   "",    " 7", "\t0.5", "e5", "E-3",
                                        "e", "x1", "abc", ".5", "-",     "f",  "\n"};
    static const char* const others[] = {"inf", "-nan", "0x1p3", "0X1A",         ".",
                                         "-.",  "1e40", "1e-50", "3.4028236e38", "+.e1"};
    // One text in twenty is a special form such as infinity, NaN, a hexadecimal float or an
    // exponent beyond the float range.
    if (rng() % 20 == 0) return others[rng() % (sizeof others / sizeof *others)];
    std::string text = signs[rng() % 4];
    // Appends up to most digits; each digit is 0 with one chance in three plus the tenth of the
    // other draws, so leading, inner and trailing zeros are common.
    const auto digits = [&](unsigned most) {
        for (unsigned k = rng() % (most + 1); k > 0; --k) {
            text += static_cast<char>('0' + (rng() % 3 == 0 ? 0 : rng() % 10));
        }
    };
    digits(rng() % 2 == 0 ? 2 : 12);
    // Three texts in four get a point, so plain integers and fractions with no integer part both
    // occur.
    if (rng() % 4 != 0) text += '.';
    digits(rng() % 2 == 0 ? 5 : 13);
    // The tail puts text after the number, such as another field, an exponent, a bare e or a
    // second point, to test where the number is judged to end.
    return text + tails[rng() % (sizeof tails / sizeof *tails)];
}

// scan_float against strtof: same value to the bit, same end, on `text`.
void ExpectFloatAsStrtof(const std::string& text)
{
    char* end = nullptr;
    // strtof leaves end at the start when it reads nothing, so scan_float must succeed exactly
    // when end moved.
    const float expected = std::strtof(text.c_str(), &end);
    TextScanner sc = make_scanner(text);
    float got = 123.0f;
    const bool read = scan_float(sc, got);
    ASSERT_EQ(read, end != text.c_str()) << text;
    if (!read) return;
    // Bytes are compared, not values, so -0.0 and 0.0 differ and a NaN matches only a NaN of the
    // same bits.
    ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text;
    // The scanner must stop on the same character strtof stopped on, e.g. just after 0.5 in 0.5x.
    ASSERT_EQ(sc.pos, static_cast<std::size_t>(end - text.c_str())) << text;
}

// scan_long against strtol and the field's range, on `text`.
void ExpectLongAsStrtol(const std::string& text)
{
    char* end = nullptr;
    // errno is cleared first because strtol only sets it on error, so a stale ERANGE would wrongly
    // mark a good number out of range.
    errno = 0;
    const long expected = std::strtol(text.c_str(), &end, 10);
    ScanNumber result = SCAN_READ;
    if (end == text.c_str()) {
        result = SCAN_NONE;
    } else if (errno == ERANGE || expected > SCAN_LONG_LIMIT || expected < -SCAN_LONG_LIMIT) {
        result = SCAN_OUT_OF_RANGE;
    }
    TextScanner sc = make_scanner(text);
    long got = 0;
    ASSERT_EQ(scan_long(sc, got), result) << text;
    // On SCAN_NONE or SCAN_OUT_OF_RANGE the value and position are not compared.
    if (result != SCAN_READ) return;
    ASSERT_EQ(got, expected) << text;
    ASSERT_EQ(sc.pos, static_cast<std::size_t>(end - text.c_str())) << text;
}

TEST(ScannerProperty, NumbersReadAsTheCConversionsReadThem)
{
    // The plain decimal forms are read without strtof / strtol; every other
    // form goes to them. Either way the value, to the bit, and the end of
    // the number are theirs.
    std::mt19937 rng(4242);
    // Each random text goes to both conversions, so the float and the long reader see the same
    // inputs.
    for (int k = 0; k < 200000; ++k) {
        const std::string text = RandomNumberText(rng);
        ExpectFloatAsStrtof(text);
        ExpectLongAsStrtol(text);
    }
    // Every value of the curve files' form d.dddd, and 7-digit mantissas
    // with up to 10 decimals, the largest plain forms.
    char text[32];
    for (int v = 0; v < 100000; ++v) {
        // v / 10000 and v % 10000 give every text from 0.0000 to 9.9999.
        std::snprintf(text, sizeof text, "%d.%04d", v / 10000, v % 10000);
        ExpectFloatAsStrtof(text);
    }
    for (int k = 0; k < 100000; ++k) {
        // Seven-digit mantissas from 1000000 to 9999999.
        const unsigned mantissa = 1000000 + rng() % 9000000;
        std::string digits = std::to_string(mantissa);
        // The point goes 0 to 7 places from the end, so 1234567. with a trailing point and
        // .1234567 with nothing before it both occur.
        digits.insert(digits.size() - rng() % 8, ".");
        ExpectFloatAsStrtof(digits);
        // 0.000 followed by seven digits gives ten decimals.
        ExpectFloatAsStrtof("0.000" + std::to_string(mantissa));
    }
}

// A float for the six-decimal rows: typical means, exact halves of the
// sixth decimal (m / 2^k), tiny, large, negative and non-finite values.
float RandomMean(std::mt19937& rng)
{
    // Case 1 divides an integer by a power of two up to 2^23, exact binary values some of which
    // sit on half of the sixth decimal where rounding matters; case 2 gives tiny negatives above
    // -2e-6 whose text keeps the minus sign even when all six digits are zero; case 3 reaches
    // large values; case 4 reinterprets random bits, so infinities, NaNs and subnormals appear.
    switch (rng() % 6) {
    case 0: return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng);
    case 1: return static_cast<float>(rng() % 100000) / static_cast<float>(1 << (rng() % 24));
    case 2: return -std::uniform_real_distribution<float>(0.0f, 2.0f)(rng) * 1e-6f;
    case 3:
        return std::ldexp(static_cast<float>(rng() % 1000000), static_cast<int>(rng() % 60) - 20);
    case 4: {
        const std::uint32_t bits = static_cast<std::uint32_t>(rng());
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    default: return static_cast<float>(static_cast<int>(rng() % 2001) - 1000) / 1000.0f;
    }
}

TEST(RowsProperty, SameTextAsPrintf)
{
    // The rows are written without printf; their text is printf's.
    std::mt19937 rng(909);
    // 512 bytes hold the longest row: %f of the largest float has 39 digits before the point, and
    // the longs and frame add far less.
    char expected[512];
    for (int k = 0; k < 300000; ++k) {
        // rng() gives 32 bits, so subtracting 2^31 spreads begin over negative and positive
        // values.
        const long begin = static_cast<long>(rng()) - (1L << 31);
        const long alternate = static_cast<long>(rng() % 5000000);
        // Every thousandth row uses the most negative 64-bit value, which has no positive
        // counterpart, written as a subtraction because 9223372036854775808 does not fit as a
        // literal.
        const long end = k % 1000 == 0 ? -9223372036854775807L - 1 : static_cast<long>(rng());
        const float first = RandomMean(rng);
        const float second = RandomMean(rng);
        const int frame = static_cast<int>(rng() % 7) - 3;
        std::string out;
        append_restat_row(out, begin, alternate, end, first, second, frame);
        // The floats are passed as double, the type %f reads, so the text matches printf's own
        // rounding.
        std::snprintf(expected, sizeof expected, ">seq %ld %ld %ld %f %f %d\n", begin, alternate,
                      end, static_cast<double>(first), static_cast<double>(second), frame);
        ASSERT_EQ(out, expected);
        out.clear();
        append_stat_row(out, ">orf7", begin, alternate, end, first, second, frame);
        std::snprintf(expected, sizeof expected, ">orf7 %ld %ld %ld %f %f %d\n", begin, alternate,
                      end, static_cast<double>(first), static_cast<double>(second), frame);
        ASSERT_EQ(out, expected);
    }
}

TEST(Arguments, DefaultStaysForNonNumbers)
{
    // Start from defaults to see whether a failed parse leaves them as they are.
    float real = 0.22f;
    int whole = 195;
    parse_float_argument("abc", real);
    parse_int_argument("abc", whole);
    EXPECT_EQ(real, 0.22f);
    EXPECT_EQ(whole, 195);
    // Text after a number is ignored and the number is taken.
    parse_float_argument("0.5x", real);
    // White space before the integer is skipped.
    parse_int_argument(" 12abc", whole);
    EXPECT_EQ(real, 0.5f);
    EXPECT_EQ(whole, 12);
    // The integer parse stops at the point, so 1.9 gives 1, not a rounded 2.
    parse_int_argument("1.9", whole);
    EXPECT_EQ(whole, 1);
}

}  // namespace
