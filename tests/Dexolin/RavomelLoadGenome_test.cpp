#include "RavomelLoadGenome.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

dexolin::GENOME loadFrom(const std::string& content)
{
    std::FILE* file = std::tmpfile();
    std::fwrite(content.data(), 1, content.size(), file);
    std::rewind(file);
    dexolin::GENOME genome;
    dexolin::loadGenomeSequenceFromFile(file, genome);
    std::fclose(file);
    return genome;
}

// Straightforward form of the loader, one character at a time with a look
// ahead for the LF that makes a CR part of a line end.
std::string referenceSequence(const std::string& content)
{
    std::string sequence;
    for (std::size_t k = 0; k < content.size(); ++k) {
        const char c = content[k];
        if (c == '>') {
            while (k < content.size() && content[k] != '\n') ++k;
        } else if (c == '\r' && k + 1 < content.size() && content[k + 1] == '\n') {
            ++k;
        } else if (c != ' ' && c != '\t' && c != '\n') {
            sequence += c;
        }
    }
    return sequence;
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
        ASSERT_EQ(genome.sequence, referenceSequence(content)) << "trial " << trial;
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
