#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#include "fasta.h"
#include "qvxRecordReader.h"
#include "textStream.h"

namespace {

// A FASTA-like text with what a reader can trip over: empty lines, carriage
// returns, NUL bytes, tabs, long lines, headers without a name or comment,
// text before the first header, no line feed at the end.
std::string RandomFastaText(std::mt19937& random)
{
    using namespace std::string_literals;  // pieces with NUL bytes
    static const std::string pieces[] = {
        ">seq1 some text",
        ">",
        "> x\ty",
        ">name_without_comment",
        ">a\r",
        "ACGT",
        "acgt*-",
        "ACG\rT",
        "AC\0GT"s,
        "\0"s,
        "\r",
        "",
        "  ",
        "\t>not a header",
        "NNNNNNNNNNNNNNNNNNNNNNNN",
    };
    std::string text;
    if (random() % 10 == 0) text += "text before any header\n";
    const int lines = static_cast<int>(random() % 40);
    for (int k = 0; k < lines; ++k) {
        const std::string& piece = pieces[random() % (sizeof pieces / sizeof pieces[0])];
        text += random() % 15 == 0
                    ? std::string(70 + random() % 200, piece.empty() ? 'W' : piece.back())
                    : piece;
        text += random() % 6 == 0 ? "\r\n" : "\n";
    }
    if (!text.empty() && random() % 3 == 0) text.pop_back();
    return text;
}

using RecordPointer = std::unique_ptr<FastaSequence, FastaSequence* (*)(FastaSequence*)>;

// Every record, call by call, must be the one the FASTA library reads:
// return value, completeness, name, comment and residues, whatever the block
// size (lines spanning blocks included).
TEST(ReadRecord, SameRecordsAsTheFastaLibrary)
{
    SetFastaTexts(kFastaTextsQvx);
    std::mt19937 random(1212);
    const std::size_t blockSizes[] = {1, 2, 7, 64, kRecordBlockBytes};
    const RecordPointer expectedRecord(NewFastaSequence(), FreeFastaSequence);
    const RecordPointer actualRecord(NewFastaSequence(), FreeFastaSequence);
    FastaSequence* expected = expectedRecord.get();
    FastaSequence* actual = actualRecord.get();
    long records = 0;
    for (int round = 0; round < 1500; ++round) {
        const std::string text = RandomFastaText(random);
        std::FILE* libraryStream = testing_support::textStream(text);
        std::FILE* readerStream = testing_support::textStream(text);
        RecordReader reader = NewRecordReader(readerStream, blockSizes[round % 5]);
        for (;;) {
            const int want = ReadFastaSequence(libraryStream, expected);
            const int got = ReadRecord(reader, actual);
            ASSERT_EQ(got, want) << round;
            if (want == 0) break;
            ASSERT_EQ(actual->ok, expected->ok) << round;
            ASSERT_STREQ(actual->name, expected->name) << round;
            ASSERT_STREQ(actual->comment, expected->comment) << round;
            ASSERT_EQ(std::string(actual->seq, static_cast<std::size_t>(actual->length)),
                      std::string(expected->seq, static_cast<std::size_t>(expected->length)))
                << round;
            ++records;
        }
        std::fclose(libraryStream);
        std::fclose(readerStream);
    }
    EXPECT_GT(records, 3000);  // the draws produce plenty of records to compare
}

}  // namespace
