#include "RavomelLoadGenome.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>
#include <vector>
#include "textStream.h"
#include "allRecordsRule.h"

namespace {

dexolin::GENOME loadFrom(const std::string& content)
{
    std::FILE* file = testing_support::textStream(content);
    dexolin::GENOME genome;
    dexolin::loadGenomeSequenceFromFile(file, genome);
    std::fclose(file);
    return genome;
}

TEST(LoadGenome, LengthOfTheSequenceRead)
{
    // The sequence itself: tests/common/genome_fasta_test.cpp.
    const dexolin::GENOME genome = loadFrom(">g1\nAC\n>g2 second\nGT \n");
    EXPECT_EQ(genome.sequence, "ACGT");
    EXPECT_EQ(genome.length, 4);
}

TEST(LoadGenome, SameAsCharacterByCharacterReading)
{
    // Random files of several read buffers, so that CR LF pairs and headers
    // fall across buffer ends.
    const char alphabet[] = {'A', 'c', 'N', '\r', '\n', '\r', '\n', ' ', '\t', '>'};
    std::mt19937 random(4242);
    std::uniform_int_distribution<int> letter(0, sizeof alphabet - 1);
    std::uniform_int_distribution<int> length(0, 300000);
    for (int trial = 0; trial < 20; ++trial) {
        std::string content;
        for (int k = length(random); k > 0; --k) {
            // headers are rare, so that the file is not mostly header text
            char c = alphabet[letter(random)];
            if (c == '>' && letter(random) != 0) c = 'G';
            content += c;
        }
        const dexolin::GENOME genome = loadFrom(content);
        ASSERT_EQ(genome.sequence, testing_support::lettersOfAllRecords(content))
            << "trial " << trial;
        ASSERT_EQ(genome.length, static_cast<int>(genome.sequence.size()));
    }
}

TEST(LoadGenome, LineEndAcrossReadBuffers)
{
    for (std::size_t before : {65534u, 65535u, 65536u}) {
        const std::string letters(before, 'A');
        EXPECT_EQ(loadFrom(letters + "\r\nC").sequence, letters + "C");
        EXPECT_EQ(loadFrom(letters + "\rC").sequence, letters + "\rC");
    }
}

}  // namespace

TEST(InsideGenome, EverySegmentWithinOneToLength)
{
    dexolin::GENOME genome;
    genome.sequence = "ACGTACGTAC";
    genome.length = 10;
    struct Case {
        std::vector<dexolin::POSITION> segments;
        bool inside;
    };
    const Case cases[] = {
        {{{1, 10}}, true},
        {{{0, 3}}, false},
        {{{8, 11}}, false},
        {{{1, 3}, {9, 11}}, false},
        {{{10, 2147483647}}, false},
        {{{-2147483647 - 1, -2147483647}}, false},
        // a segment with begin > end covers no position, wherever it lies
        {{{30, 25}, {1, 2}}, true},
    };
    for (const Case& c : cases) {
        dexolin::CDS cds;
        cds.pos = c.segments;
        cds.nbCds = static_cast<int>(c.segments.size());
        EXPECT_EQ(dexolin::insideGenome(genome, cds), c.inside)
            << c.segments.front().begin << ".." << c.segments.back().end;
    }
}

namespace {

// The record of `cds` written one letter at a time: direct letters upper
// case, reverse ones complemented, N for any other byte, a line feed after
// every 60th letter and one more at the end.
std::string letterByLetterRecord(const dexolin::GENOME& genome, const dexolin::CDS& cds)
{
    const auto direct = [](char c) {
        switch (c) {
        case 'A':
        case 'a': return 'A';
        case 'C':
        case 'c': return 'C';
        case 'G':
        case 'g': return 'G';
        case 'T':
        case 't': return 'T';
        default: return 'N';
        }
    };
    const auto complement = [&](char c) {
        const char d = direct(c);
        return d == 'A' ? 'T' : d == 'T' ? 'A' : d == 'C' ? 'G' : d == 'G' ? 'C' : 'N';
    };
    std::string record = ">" + cds.label + "\n";
    long count = 0;
    const auto put = [&](char letter) {
        record += letter;
        if (++count % 60 == 0) record += '\n';
    };
    if (cds.strand > 0) {
        for (const dexolin::POSITION& s : cds.pos) {
            for (long p = s.begin; p <= s.end; ++p) put(direct(genome.sequence[p - 1]));
        }
    } else {
        for (auto s = cds.pos.rbegin(); s != cds.pos.rend(); ++s) {
            for (long p = s->end; p >= s->begin; --p) put(complement(genome.sequence[p - 1]));
        }
    }
    return record + "\n";
}

// A CDS of 1 to `maxSegments` random segments of a genome of `length`
// letters; one segment in `reversedOneIn` is given end first (0: none).
dexolin::CDS randomCds(std::mt19937& random, const std::string& label, int strand, int length,
                       int maxSegments, unsigned reversedOneIn)
{
    dexolin::CDS cds;
    cds.label = label;
    cds.strand = strand;
    cds.nbCds = 1 + static_cast<int>(random() % static_cast<unsigned>(maxSegments));
    for (int s = 0; s < cds.nbCds; ++s) {
        const int a = 1 + static_cast<int>(random() % static_cast<unsigned>(length));
        const int b = 1 + static_cast<int>(random() % static_cast<unsigned>(length));
        const bool reversed = reversedOneIn != 0 && random() % reversedOneIn == 0;
        cds.pos.push_back(reversed ? dexolin::POSITION{b, a}
                                   : dexolin::POSITION{std::min(a, b), std::max(a, b)});
    }
    return cds;
}

std::string printed(const dexolin::GENOME& genome, const dexolin::CDS& cds)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(dexolin::printCds(genome, cds), 1);
    return testing::internal::GetCapturedStdout();
}

}  // namespace

TEST(PrintCds, SameAsWritingLetterByLetter)
{
    // Segments of any length and order, both strands, against records of
    // more than one write (64 KiB) and lines that run across segment joins.
    const char alphabet[] = "ACGTacgtNnR\r-";
    std::mt19937 random(1606);
    for (int trial = 0; trial < 400; ++trial) {
        dexolin::GENOME genome;
        const int length = trial % 100 == 0 ? 150000 : 1 + static_cast<int>(random() % 300);
        for (int k = 0; k < length; ++k) genome.sequence += alphabet[random() % 13];
        genome.length = length;
        const int strand = static_cast<int>(random() % 5) - 2;
        const dexolin::CDS cds =
            randomCds(random, "cds" + std::to_string(trial), strand, length, 4, 8);
        ASSERT_EQ(printed(genome, cds), letterByLetterRecord(genome, cds)) << "trial " << trial;
    }
}

TEST(PrintCds, GenomeKeptInPlaceGivesTheRecordsOfItsLetters)
{
    // Genome files in lines of equal width are kept mapped, their letters
    // found across the line feeds: every record, segments across line ends
    // and records of more than one gathered block included, as from the
    // same letters held in one sequence.
    const char alphabet[] = "ACGTacgtNnR-";
    std::mt19937 random(5150);
    for (int trial = 0; trial < 60; ++trial) {
        const int length = trial % 20 == 0 ? 200000 : 1 + static_cast<int>(random() % 2000);
        const long width = trial % 3 == 0 ? 60 : 1 + static_cast<long>(random() % 100);
        dexolin::GENOME plain;
        for (int k = 0; k < length; ++k) plain.sequence += alphabet[random() % 12];
        plain.length = length;
        std::string file = trial % 2 == 0 ? ">chromosome " + std::to_string(trial) + "\n" : "";
        for (long k = 0; k < length; k += width) file += plain.sequence.substr(k, width) + "\n";
        if (trial % 4 == 1) file.pop_back();
        const dexolin::GENOME inPlace = loadFrom(file);
        ASSERT_TRUE(inPlace.file != nullptr) << "trial " << trial;
        ASSERT_EQ(inPlace.length, length);
        for (int c = 0; c < 20; ++c) {
            const int strand = static_cast<int>(random() % 3) - 1;
            const dexolin::CDS cds =
                randomCds(random, "cds" + std::to_string(c), strand, length, 3, 0);
            ASSERT_EQ(printed(inPlace, cds), printed(plain, cds)) << "trial " << trial;
        }
    }
}

// A genome kept in place whose file is shortened after loading: reading a
// lost page ends the process with a message, not a crash.
TEST(LoadGenome, AGenomeFileShortenedDuringTheRunEndsWithAMessage)
{
    char name[] = "/tmp/dexolin_genome_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    std::string content = ">chr\n";
    for (int line = 0; line < 20000; ++line) content += std::string(60, "ACGT"[line % 4]) + "\n";
    ASSERT_EQ(write(fd, content.data(), content.size()), static_cast<ssize_t>(content.size()));
    std::FILE* file = std::fopen(name, "r");
    ASSERT_NE(file, nullptr);
    dexolin::GENOME genome;
    dexolin::loadGenomeSequenceFromFile(file, genome);
    std::fclose(file);
    ASSERT_TRUE(genome.file) << "a file of equal lines is kept in place";
    const char* last = genome.firstLetter + (content.size() - 10);
    EXPECT_EXIT(
        {
            dexolin::endCleanlyOnLostGenomePages(genome);
            if (ftruncate(fd, 0) != 0) std::_Exit(3);
            std::printf("%c", *last);
            std::_Exit(2);
        },
        ::testing::ExitedWithCode(1), "it was shortened during the run");
    close(fd);
    unlink(name);
}
