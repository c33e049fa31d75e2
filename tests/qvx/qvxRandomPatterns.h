// Random patterns and sequences for the property tests of the matchers.
#ifndef QVX_RANDOM_PATTERNS_H
#define QVX_RANDOM_PATTERNS_H

#include <random>
#include <string>
#include <vector>

#include "qvxPattern.h"

struct TestAlphabet {
    int kind;
    std::string patternLetters;
    std::string residues;  // mostly plain letters, some codes, lower case and others
};

// The three alphabet kinds with their letters.
const std::vector<TestAlphabet>& TestAlphabets();

// Random valid pattern text over `letters`: letters, sets, complements and
// strict marks.
std::string RandomPattern(std::mt19937& random, const std::string& letters, int symbols);

std::string RandomResidues(std::mt19937& random, const std::string& residues, int length);

// A window that agrees with the pattern, then `changes` random residues
// replaced: occurrences near the mismatch limit, for patterns of any length.
std::string NearInstance(std::mt19937& random, const Pattern& pattern, int kind,
                         const std::string& residues, int changes);

// Mismatch count for a pattern of `symbols` positions: mostly -1 .. 5, at
// times the pattern's size, 40 or a huge count.
int RandomMaxMismatch(std::mt19937& random, int symbols);

#endif
