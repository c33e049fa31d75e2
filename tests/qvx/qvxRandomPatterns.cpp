/*
 * Supplies random inputs for the matcher property tests: per-alphabet letters and residues, valid
 * pattern text, residue strings, windows close to a pattern's instances, and mismatch limits.
 * Every function draws from the caller's mt19937, so one seed replays a whole run.
 */
#include "qvxRandomPatterns.h"

const std::vector<TestAlphabet>& TestAlphabets()
{
    // Plain residues are listed several times so that they are drawn more often than codes, lower
    // case and other characters.
    static const std::vector<TestAlphabet> alphabets = {
        {ALPHABET_NUCLEOTIDE, "ACGTRYNKMSWBDHVUX", "ACGTACGTACGTACGTNRYacgt*-X"},
        {ALPHABET_PROTEIN, "ACDEFGHIKLMNPQRSTVWYBZX", "ACDEFGHIKLMNPQRSTVWYBZXJOUacd*"},
        {ALPHABET_PLAIN, "ACGT", "ACGTACGTACGTacgt5"},
    };
    return alphabets;
}

std::string RandomPattern(std::mt19937& random, const std::string& letters, int symbols)
{
    // Yields 0 .. n-1.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::string text;
    for (int s = 0; s < symbols; ++s) {
        // One symbol in eight gets one or two '!', so double complements are exercised too.
        const int bangs = pick(8) == 0 ? 1 + pick(2) : 0;
        text.append(bangs, '!');
        // One symbol in four is a set of one to three letters, which may repeat.
        if (pick(4) == 0) {
            text += '[';
            const int size = 1 + pick(3);
            for (int k = 0; k < size; ++k) text += letters[pick(static_cast<int>(letters.size()))];
            text += ']';
        } else {
            text += letters[pick(static_cast<int>(letters.size()))];
        }
        if (pick(6) == 0) text += '#';
        if (s > 0 && pick(40) == 0) text += '#';  // a strict empty position of its own
    }
    return text;
}

std::string RandomResidues(std::mt19937& random, const std::string& residues, int length)
{
    std::string text;
    for (int k = 0; k < length; ++k) text += residues[random() % residues.size()];
    return text;
}

std::string NearInstance(std::mt19937& random, const Pattern& pattern, int kind,
                         const std::string& residues, int changes)
{
    std::string text;
    for (LetterMask mask : pattern.masks) {
        std::string agreeing;
        for (char c : residues) {
            // A residue agrees when its code shares a letter bit with the mask; STRICT_BIT plays
            // no part here.
            if ((ResidueCode(c, kind) & mask & LETTER_BITS) != 0) agreeing += c;
        }
        // A mask that no residue agrees with, such as STRICT_BIT alone, takes any residue.
        const std::string& from = agreeing.empty() ? residues : agreeing;
        text += from[random() % from.size()];
    }
    // Changes can fall on the same place or put back the same residue, so `changes` is an upper
    // bound on the differences.
    for (int k = 0; k < changes; ++k)
        text[random() % text.size()] = residues[random() % residues.size()];
    return text;
}

int RandomMaxMismatch(std::mt19937& random, int symbols)
{
    const int draw = static_cast<int>(random() % 10);
    // Draws 0–6 give -1 .. 5, 7 gives the pattern size, 8 gives a million and 9 gives 40.
    return draw < 7 ? draw - 1 : (draw == 7 ? symbols : (draw == 8 ? 1000000 : 40));
}
