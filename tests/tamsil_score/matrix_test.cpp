// Matrix files: round trips of both forms, header and body rejections, the
// big-endian layout, free-format text, and zero counts raised to 1.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "matrix.h"
#include "textStream.h"

namespace {

// The parentheses value-initialise the matrix, so a type with no user-written constructor starts
// with every count and length at zero.
std::unique_ptr<MarkovMatrix> NewMatrix()
{
    return std::unique_ptr<MarkovMatrix>(new MarkovMatrix());
}

// Fills all three phase tables and the non-coding table, with word counts set to Pow4 of each
// length (k = 3 gives 64 words per phase). The version is "v1.2", the only one the readers accept
// in these tests. A fixed seed makes each matrix repeatable.
std::unique_ptr<MarkovMatrix> RandomMatrix(int k, int kn, unsigned seed, int high = 100000)
{
    auto mat = NewMatrix();
    std::strcpy(mat->version, "v1.2");
    mat->codingLen = k;
    mat->nonCodingLen = kn;
    mat->codingWords = Pow4(k);
    mat->nonCodingWords = Pow4(kn);
    std::mt19937 rng(seed);
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < mat->codingWords; ++w)
            mat->occurences[p][w] = static_cast<int>(rng() % high) + 1;
    for (int w = 0; w < mat->nonCodingWords; ++w)
        mat->nonCodingOccurences[w] = static_cast<int>(rng() % high) + 1;
    return mat;
}

// After sequential writes, ftell is the number of bytes written. The stream is flushed first, then
// rewound and read back whole.
std::string Contents(FILE* f)
{
    std::fflush(f);
    const long size = std::ftell(f);
    std::string out(static_cast<size_t>(size), '\0');
    std::rewind(f);
    // An empty stream skips the read, so &out[0] is never used on an empty string.
    if (size > 0) {
        EXPECT_EQ(std::fread(&out[0], 1, out.size(), f), out.size());
    }
    return out;
}

// Writes in either form (ascii 1 is text, 0 is binary) to an anonymous temporary file and returns
// its exact bytes.
std::string WriteToText(const MarkovMatrix* mat, int ascii)
{
    FILE* f = std::tmpfile();
    EXPECT_EQ(WriteMatrix(mat, ascii, f), 1);
    std::string out = Contents(f);
    std::fclose(f);
    return out;
}

// Reads `bytes` as a matrix file; returns ReadMatrix's result, and the
// message written on standard error in *message.
int ReadFrom(const std::string& bytes, int ascii, MarkovMatrix* mat, std::string* message = nullptr)
{
    // The stream serves `bytes` to ReadMatrix. Capturing standard error around the call lets tests
    // compare the error message exactly.
    FILE* f = testing_support::textStream(bytes);
    testing::internal::CaptureStderr();
    const int result = ReadMatrix(mat, ascii, f);
    const std::string err = testing::internal::GetCapturedStderr();
    if (message) *message = err;
    std::fclose(f);
    return result;
}

// The ASSERTs only return from this helper on the first mismatch. The calling test goes on, with
// the failure recorded.
void ExpectSameCounts(const MarkovMatrix& a, const MarkovMatrix& b)
{
    ASSERT_EQ(a.codingLen, b.codingLen);
    ASSERT_EQ(a.nonCodingLen, b.nonCodingLen);
    ASSERT_EQ(a.codingWords, b.codingWords);
    ASSERT_EQ(a.nonCodingWords, b.nonCodingWords);
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < a.codingWords; ++w) ASSERT_EQ(a.occurences[p][w], b.occurences[p][w]);
    for (int w = 0; w < a.nonCodingWords; ++w)
        ASSERT_EQ(a.nonCodingOccurences[w], b.nonCodingOccurences[w]);
}

// Packs v most significant byte first: 4 becomes 00 00 00 04, and -2 cast to uint32_t becomes FF
// FF FF FE.
std::string Word(uint32_t v)
{
    const char bytes[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    return std::string(bytes, 4);
}

// A binary header is 32 bytes: a 16-byte NUL-padded version field, then k, kn and the coding and
// non-coding word counts as big-endian words. Versions longer than 16 bytes are cut to fit.
std::string BinaryHeader(const std::string& version, int k, int kn, int wc, int wn)
{
    std::string block(16, '\0');
    block.replace(0, std::min<size_t>(version.size(), 16), version.substr(0, 16));
    return block + Word(static_cast<uint32_t>(k)) + Word(static_cast<uint32_t>(kn)) +
           Word(static_cast<uint32_t>(wc)) + Word(static_cast<uint32_t>(wn));
}

TEST(MatrixFiles, RoundTripBothFormsAllWordLengths)
{
    // kn = 9 - k pairs (1,8) up to (8,1), so both tables take every length from 1 to 8. Each k
    // also seeds its own counts.
    for (int k = 1; k <= 8; ++k) {
        const int kn = 9 - k;
        const auto original = RandomMatrix(k, kn, static_cast<unsigned>(k));
        auto fromText = NewMatrix();
        auto fromBinary = NewMatrix();
        ASSERT_EQ(ReadFrom(WriteToText(original.get(), 1), 1, fromText.get()), 1) << k;
        ASSERT_EQ(ReadFrom(WriteToText(original.get(), 0), 0, fromBinary.get()), 1) << k;
        ExpectSameCounts(*original, *fromText);
        // Comparing the text copy with the original, and the binary copy with the text one, ties
        // all three together.
        ExpectSameCounts(*fromText, *fromBinary);
        EXPECT_STREQ(fromText->version, "v1.2");
        EXPECT_STREQ(fromBinary->version, "v1.2");
    }
}

TEST(MatrixFiles, WrittenLayouts)
{
    // The seed does not matter here, since every count is overwritten below.
    auto mat = RandomMatrix(1, 1, 5);
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < 4; ++w) mat->occurences[p][w] = 10 * p + w;
    for (int w = 0; w < 4; ++w) mat->nonCodingOccurences[w] = 100 + w;
    // A negative count is still written as it stands: "-2" in text and FF FF FF FE in binary.
    mat->occurences[2][3] = -2;
    EXPECT_EQ(
        WriteToText(mat.get(), 1),
        "v1.2 1 1 4 4\n0\t10\t20\t\n1\t11\t21\t\n2\t12\t22\t\n3\t13\t-2\t\n100\n101\n102\n103\n");
    std::string body;
    for (int p = 0; p < 3; ++p)
        for (int w = 0; w < 4; ++w) body += Word(static_cast<uint32_t>(mat->occurences[p][w]));
    for (int w = 0; w < 4; ++w) body += Word(static_cast<uint32_t>(100 + w));
    const std::string binary = WriteToText(mat.get(), 0);
    EXPECT_EQ(binary, BinaryHeader("v1.2", 1, 1, 4, 4) + body);
    // 32 header bytes, plus 12 coding counts and 4 non-coding counts at 4 bytes each, gives 96
    // bytes.
    EXPECT_EQ(binary.size(), 32u + 12 * 4 + 4 * 4);
}

TEST(MatrixFiles, TextReadsFreeFormat)
{
    const auto original = RandomMatrix(2, 1, 9);
    // Leading blanks, and a header split over lines and runs of spaces, test that the text reader
    // accepts any whitespace between fields.
    std::string text = "  v1.2\n2\n1 16   4\n";
    // Counts go word by word with the three phases inside, the order the writer uses. w % 3
    // alternates single spaces with blank lines, and the last count has no newline after it.
    for (int w = 0; w < 16; ++w)
        for (int p = 0; p < 3; ++p)
            text += std::to_string(original->occurences[p][w]) + (w % 3 ? " " : "\n\n");
    for (int w = 0; w < 4; ++w) text += "\t" + std::to_string(original->nonCodingOccurences[w]);
    auto read = NewMatrix();
    ASSERT_EQ(ReadFrom(text, 1, read.get()), 1);
    ExpectSameCounts(*original, *read);
}

TEST(MatrixFiles, TextHeaderRejections)
{
    // With k = 6 and kn = 5 the counts must be 4^6 = 4096 and 4^5 = 1024. "2 9 16 262144" is
    // consistent but still rejected for kn = 9.
    const char* headers[] = {
        "v1.2 6 5 4000 1024\n",  // wrong word count
        "v1.2 6 5 4096 1000\n",
        "v1.3 2 2 16 16\n",                                    // other version
        "v1.2x 2 2 16 16\n",                                   // longer one beginning with it
        "v1.20000000000000000000000000000000000 2 2 16 16\n",  // longer than the field
        "V1.2 2 2 16 16\n",
        "v1.2 0 2 1 16\n",  // lengths out of 1 .. 8
        "v1.2 2 9 16 262144\n",
        "v1.2 2 -1 16 0\n",
        "v1.2 2 2 16\n",  // fields missing
        "v1.2 2 x 16 16\n",
        "",
        "   \n",
    };
    for (const char* header : headers) {
        auto mat = NewMatrix();
        std::string message;
        std::string file = header;
        // The 200 filler counts give the body something to read. A wrongly accepted header would
        // then fail with the body message, not the header one.
        for (int i = 0; i < 200; ++i) file += "1\t";
        EXPECT_EQ(ReadFrom(file, 1, mat.get(), &message), 0) << header;
        EXPECT_EQ(message, "*Error* [0] Invalid ascii matrix header\n") << header;
    }
}

TEST(MatrixFiles, BinaryHeaderRejectionsAndTrustedLengths)
{
    // Holds 4 * (12 * 4096 + 1024) zero bytes. That is more than the 3 * 4096 + 1024 counts for
    // lengths 6 and 5 need, and the extra bytes are ignored.
    const std::string body(4 * (12 * 4096 + 1024), '\0');
    auto mat = NewMatrix();
    // Stored word counts are replaced by those of the lengths.
    ASSERT_EQ(ReadFrom(BinaryHeader("v1.2", 6, 5, 4000, 1024) + body, 0, mat.get()), 1);
    EXPECT_EQ(mat->codingWords, 4096);
    EXPECT_EQ(mat->nonCodingWords, 1024);

    struct Case {
        std::string file;
        const char* what;
    };
    // The same mat is read into for every case, so each rejection also follows earlier successful
    // reads. The 30-byte cut stops inside the 32-byte header, and "v1.2" alone is shorter than the
    // 16-byte version field.
    const Case cases[] = {
        {BinaryHeader("v1.3", 6, 5, 4096, 1024) + body, "other version"},
        {BinaryHeader("v1.2x", 6, 5, 4096, 1024) + body, "longer version"},
        {BinaryHeader("v1.2", 0, 5, 4096, 1024) + body, "length 0"},
        {BinaryHeader("v1.2", 6, 9, 4096, 1024) + body, "length 9"},
        {BinaryHeader("v1.2", -3, 5, 4096, 1024) + body, "negative length"},
        {BinaryHeader("v1.2", 6, 5, 4096, 1024).substr(0, 30), "cut in the header"},
        {std::string("v1.2"), "cut in the version"},
        {std::string(), "empty"},
    };
    for (const Case& c : cases) {
        std::string message;
        EXPECT_EQ(ReadFrom(c.file, 0, mat.get(), &message), 0) << c.what;
        EXPECT_EQ(message, "*Error* [0] Invalid binary matrix header\n") << c.what;
    }
}

TEST(MatrixFiles, BodyRejections)
{
    // Lengths 3 and 2 give a binary file of 32 + 4 * (3 * 64 + 16) = 864 bytes.
    const auto original = RandomMatrix(3, 2, 13);
    const std::string binary = WriteToText(original.get(), 0);
    const std::string text = WriteToText(original.get(), 1);
    auto mat = NewMatrix();
    std::string message;

    EXPECT_EQ(ReadFrom(binary.substr(0, binary.size() - 1), 0, mat.get(), &message), 0);
    EXPECT_EQ(message, "*Error* [0] Invalid binary matrix body\n");
    // Forty bytes leave only two counts after the header.
    EXPECT_EQ(ReadFrom(binary.substr(0, 40), 0, mat.get(), &message), 0);
    EXPECT_EQ(message, "*Error* [0] Invalid binary matrix body\n");
    // Bytes after the last count are ignored.
    EXPECT_EQ(ReadFrom(binary + "extra", 0, mat.get()), 1);

    // The replaced tab is the first one at or after offset 30, which lies in the coding lines
    // after the short header. The third text drops the last count line. 99999999999 exceeds both
    // the signed and the unsigned 32-bit range.
    const std::string texts[] = {
        text.substr(0, text.size() / 2),  // cut short
        std::string(text).replace(text.find('\t', 30), 1,
                                  "\tx"),  // not a number in the coding counts
        text.substr(0, text.rfind('\n', text.size() - 2) + 1) +
            "z\n",                                              // nor in the non-coding ones
        text.substr(0, text.find('\n') + 1) + "99999999999\t",  // does not fit 32 bits
    };
    for (const std::string& t : texts) {
        EXPECT_EQ(ReadFrom(t, 1, mat.get(), &message), 0);
        EXPECT_EQ(message, "*Error* [0] Invalid ascii matrix body\n");
    }
    // The untouched text still reads, so each rejection above comes from its own edit.
    EXPECT_EQ(ReadFrom(text, 1, mat.get()), 1);
}

// A negative count, coding or non-coding, is a damaged body in either form.
TEST(MatrixFiles, NegativeCountIsAnInvalidBody)
{
    const char* const messages[] = {"*Error* [0] Invalid binary matrix body\n",
                                    "*Error* [0] Invalid ascii matrix body\n"};
    for (int ascii = 0; ascii <= 1; ++ascii) {
        for (int coding = 0; coding <= 1; ++coding) {
            auto original = RandomMatrix(3, 2, 19);
            (coding ? original->occurences[2][40] : original->nonCodingOccurences[3]) = -1;
            auto mat = NewMatrix();
            std::string message;
            EXPECT_EQ(ReadFrom(WriteToText(original.get(), ascii), ascii, mat.get(), &message), 0);
            EXPECT_EQ(message, messages[ascii]) << "coding " << coding;
        }
    }
}

// Each form is written with the same three zeros and read back.
TEST(MatrixFiles, ZeroCountsReadAsOne)
{
    for (int ascii = 0; ascii <= 1; ++ascii) {
        auto original = RandomMatrix(3, 2, 17);
        original->occurences[1][5] = 0;
        // Codage gives the table index of a word, so this zeroes ACG in phase 0.
        original->occurences[0][Codage("ACG", 3)] = 0;
        original->nonCodingOccurences[15] = 0;
        auto mat = NewMatrix();
        ASSERT_EQ(ReadFrom(WriteToText(original.get(), ascii), ascii, mat.get()), 1);
        EXPECT_EQ(mat->occurences[1][5], 1);
        EXPECT_EQ(mat->nonCodingOccurences[15], 1);
        // The reverse-strand table derived from the zero is raised as well
        // (ACG in phase 0 is CGT in phase 0 on the other strand for k = 3).
        EXPECT_EQ(mat->negOccurences[0][Codage("CGT", 3)], 1);
        // Every entry of both coding tables must be at least 1, not just the entries zeroed above.
        for (int p = 0; p < 3; ++p)
            for (int w = 0; w < 64; ++w) {
                ASSERT_GE(mat->occurences[p][w], 1);
                ASSERT_GE(mat->negOccurences[p][w], 1);
            }
    }
}

TEST(MatrixFiles, WriterRefusesInconsistentLengths)
{
    auto mat = RandomMatrix(3, 2, 1);
    // 1 << 20 words against k = 3, which needs 4^3 = 64. Each form refuses with its own header
    // message.
    mat->codingWords = 1 << 20;  // would read past the tables
    FILE* f = std::tmpfile();
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteMatrix(mat.get(), 0, f), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "*Error* [0] Invalid binary matrix header\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(WriteMatrix(mat.get(), 1, f), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "*Error* [0] Invalid ascii matrix header\n");
    std::fclose(f);
}

}  // namespace
