/*
 * Builds a fixed genome, coding curve and two start lists as text, all sized to one genome length
 * of 1200. Each is written once per process as a companion file. runTool calls a tool's main with
 * an argument vector built from strings.
 */
#include "pelcorFixtures.h"

#include <vector>

#include "fuzzInput.h"

namespace fuzz {

namespace {

const long kGenomeLength = 1200;

std::string genomeText()
{
    const char* letters = "ACGT";
    std::string text = ">genome fixture\n";
    // A fixed seed and a fixed linear congruential step give the same genome in every process.
    // Letters come from the state's bits above 16, with a line break after every 60 letters.
    unsigned state = 12345;
    for (long p = 1; p <= kGenomeLength; ++p) {
        state = state * 1103515245u + 12345u;
        text += letters[(state >> 16) % 4];
        if (p % 60 == 0) text += '\n';
    }
    return text;
}

// A row every 12 positions; frame +1 codes over the first half, -2 over the second.
std::string curveText()
{
    std::string text;
    for (long p = 12; p <= kGenomeLength; p += 12) {
        // Row 600 is the last row of the first half, since 600 <= 1200 / 2.
        const bool firstHalf = p <= kGenomeLength / 2;
        text += std::to_string(p) + (firstHalf ? "\t0.9\t0.1\t0.1" : "\t0.1\t0.1\t0.1") +
                (firstHalf ? "\t0.1\t0.1\t0.1" : "\t0.1\t0.9\t0.1") + "\t0.1\n";
    }
    return text;
}

std::string startsText(long first)
{
    std::string text = "search\nstarts\n";
    // Starts run every 37 positions from `first` and are numbered from 1, so the direct list has
    // 4, 41, 78… and the reverse list has 20, 57, 94….
    for (long p = first, k = 1; p < kGenomeLength; p += 37, ++k)
        text += "[" + std::to_string(k) + "]\t" + std::to_string(p) + "\t" + std::to_string(p + 2) +
                "\t0\tATG\n";
    return text;
}

}  // namespace

const PelcorFixtures& pelcorFixtures()
{
    static const PelcorFixtures fixtures{companionFile("genome.fna", genomeText()),
                                         companionFile("curve.txt", curveText()),
                                         companionFile("starts_direct", startsText(4)),
                                         companionFile("starts_reverse", startsText(20))};
    return fixtures;
}

int runTool(int (*toolMain)(int, char**), std::initializer_list<std::string> arguments)
{
    // The copies give writable char pointers that live through the call, and argv ends with a null
    // pointer as a main expects.
    std::vector<std::string> words(arguments);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    return toolMain(static_cast<int>(words.size()), argv.data());
}

}  // namespace fuzz
