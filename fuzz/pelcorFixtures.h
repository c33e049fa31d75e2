// Small fixed inputs that the pelcor tools read beside the fuzzed list: a
// genome FASTA file, its coding curve and two start lists, written once per
// process.
#ifndef FUZZ_PELCOR_FIXTURES_H
#define FUZZ_PELCOR_FIXTURES_H

#include <string>

namespace fuzz {

struct PelcorFixtures {
    std::string fasta;
    std::string curve;
    std::string directStarts;
    std::string reverseStarts;
};

const PelcorFixtures& pelcorFixtures();

// Runs a tool's main (compiled under another name) with these arguments.
int runTool(int (*toolMain)(int, char**), std::initializer_list<std::string> arguments);

}  // namespace fuzz

#endif
